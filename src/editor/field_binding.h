// How a field of a page reaches the document: which number of the aircraft it shows, and the codec
// between that stored number and the number in the box.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "air/format/aircraft.h"
#include "air/format/codecs.h"

namespace editor {

// One integer field of the document, or one element of an integer array: `&Aircraft::VS_ROC`,
// `{&Aircraft::SelNav, 1}`.
class DocNumber {
 public:
  DocNumber(int16_t air::Aircraft::*field) : field_(field) {}  // NOLINT: a table entry names its field
  DocNumber(int32_t air::Aircraft::*field) : field_(field) {}  // NOLINT
  template <std::size_t N>
  DocNumber(std::array<int16_t, N> air::Aircraft::*array, std::size_t index)
      : field_(Element16{[array, index](air::Aircraft& a) -> int16_t& { return (a.*array)[index]; }}) {}
  template <std::size_t N>
  DocNumber(std::array<int32_t, N> air::Aircraft::*array, std::size_t index)
      : field_(Element32{[array, index](air::Aircraft& a) -> int32_t& { return (a.*array)[index]; }}) {}
  // A number that no member names by itself, or a different one by version: the dynamics module
  // identifier is `Sect[0].Id` in a WEXO file and `MainHead[0]` in an FS5 file.
  explicit DocNumber(std::function<int16_t&(air::Aircraft&)> at) : field_(Element16{std::move(at)}) {}
  explicit DocNumber(std::function<int32_t&(air::Aircraft&)> at) : field_(Element32{std::move(at)}) {}

  int64_t get(const air::Aircraft& a) const {
    return std::visit([&](const auto& f) -> int64_t { return Ref(const_cast<air::Aircraft&>(a), f); },
                      field_);
  }
  // Where the number lives in `a`: two bindings name the same number when these agree.
  const void* address(const air::Aircraft& a) const {
    return std::visit([&](const auto& f) -> const void* { return &Ref(const_cast<air::Aircraft&>(a), f); },
                      field_);
  }
  // Whether the field's width holds `v` as it is.
  bool holds(int64_t v) const {
    return std::visit(
        [&](const auto& f) {
          using T = std::remove_reference_t<decltype(Ref(std::declval<air::Aircraft&>(), f))>;
          return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max();
        },
        field_);
  }
  // Stores a state or code as it is (check boxes, options).
  void set(air::Aircraft& a, int64_t v) const {
    std::visit([&](const auto& f) { Assign(Ref(a, f), v); }, field_);
  }
  // Stores the stored form of `value` through `codec`, held at the nearest value the field can take.
  template <class Codec>
  void store(air::Aircraft& a, const Codec& codec, double value) const {
    std::visit(
        [&](const auto& f) {
          auto& field = Ref(a, f);
          field = codec.template stored<std::remove_reference_t<decltype(field)>>(value);
        },
        field_);
  }

 private:
  struct Element16 {
    std::function<int16_t&(air::Aircraft&)> at;
  };
  struct Element32 {
    std::function<int32_t&(air::Aircraft&)> at;
  };
  static int16_t& Ref(air::Aircraft& a, int16_t air::Aircraft::*f) { return a.*f; }
  static int32_t& Ref(air::Aircraft& a, int32_t air::Aircraft::*f) { return a.*f; }
  static int16_t& Ref(air::Aircraft& a, const Element16& e) { return e.at(a); }
  static int32_t& Ref(air::Aircraft& a, const Element32& e) { return e.at(a); }
  template <class T>
  static void Assign(T& field, int64_t v) {
    field = static_cast<T>(v);
  }

  std::variant<int16_t air::Aircraft::*, int32_t air::Aircraft::*, Element16, Element32> field_;
};

// Whether the stored form of `value` fits `field` before anything holds it at a bound: the codec's
// rounded result within the field's width.
template <class Codec>
bool StoredFits(const Codec& codec, const DocNumber& field, double value) {
  return field.holds(codec.template stored<int64_t>(value));
}
// UnsignedToWord gives a word of the same value or bits for -32768 to 65535 only.
inline bool StoredFits(const air::codec::UnsignedWord& codec, const DocNumber&, double value) {
  const int64_t quantity = air::RoundHalfEven<int64_t>(value * codec.k);
  return quantity >= -32768 && quantity <= 65535;
}

// Any codec of the shared vocabulary, held by value so that a table row can name one: `Scaled{65536}`.
class FieldCodec {
 public:
  template <class Codec>
  FieldCodec(Codec codec)  // NOLINT: a table entry names its codec
      : value_([codec](int64_t stored) { return codec.value(stored); }),
        store_([codec](const DocNumber& field, air::Aircraft& a, double v) { field.store(a, codec, v); }),
        fits_([codec](const DocNumber& field, double v) { return StoredFits(codec, field, v); }) {}

  // The number a box shows for a stored value.
  double value(int64_t stored) const { return value_(stored); }
  // The tested number into its document field.
  void store(const DocNumber& field, air::Aircraft& a, double v) const { store_(field, a, v); }
  // Whether `v` has a stored form in `field` (a value held at a bound has none).
  bool fits(const DocNumber& field, double v) const { return fits_(field, v); }

 private:
  std::function<double(int64_t)> value_;
  std::function<void(const DocNumber&, air::Aircraft&, double)> store_;
  std::function<bool(const DocNumber&, double)> fits_;
};

}  // namespace editor
