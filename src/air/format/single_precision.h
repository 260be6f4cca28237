// Single-precision arithmetic, as the aircraft's derived values form it: a quotient of 16-bit values,
// multiplied or divided further by 16-bit values or small whole constants, is rounded to single
// precision at every step. `wide()` carries the value on in double precision, where it meets a 32-bit
// field, a double-precision value or a constant with decimals.
#pragma once

namespace air {

class Single {
 public:
  explicit Single(int v) : v_(static_cast<float>(v)) {}
  double wide() const { return v_; }

  friend Single operator+(Single a, Single b) { return Rounded(a.v_ + b.v_); }
  friend Single operator-(Single a, Single b) { return Rounded(a.v_ - b.v_); }
  friend Single operator/(Single a, Single b) { return Rounded(a.v_ / b.v_); }
  friend Single operator*(Single a, int k) { return Rounded(a.v_ * static_cast<float>(k)); }
  friend Single operator/(Single a, int k) { return Rounded(a.v_ / static_cast<float>(k)); }

 private:
  static Single Rounded(float v) {
    Single s(0);
    s.v_ = v;
    return s;
  }
  float v_;
};

}  // namespace air
