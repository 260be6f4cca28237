#include "app/json_dump.h"

#include <string>
#include <type_traits>

#include "report/json_text.h"

namespace app {
namespace {

using namespace air;

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void key(const char* name) {
    out_ << (first_ ? "\n  \"" : ",\n  \"") << name << "\": ";
    first_ = false;
  }

  void value(bool v) { out_ << (v ? "true" : "false"); }
  void value(uint8_t v) { out_ << int{v}; }
  void value(int16_t v) { out_ << v; }
  void value(int32_t v) { out_ << v; }
  void value(const std::string& s) { text(s); }
  template <std::size_t N>
  void value(const FixedText<N>& s) {
    text(s.str());
  }
  void value(const Bytes& b) {
    static const char* kHex = "0123456789abcdef";
    out_ << '"';
    for (uint8_t c : b) out_ << kHex[c >> 4] << kHex[c & 15];
    out_ << '"';
  }
  void value(const SectEntry& e) {
    out_ << "{\"Id\":" << e.Id << ",\"Offset\":" << e.Offset << ",\"Flag\":" << e.Flag << '}';
  }
  template <class T, std::size_t N>
  void value(const std::array<T, N>& arr) {
    sequence(arr);
  }
  void value(const I16Vec& v) { sequence(v); }

  void finish() { out_ << "\n}\n"; }

 private:
  template <class Seq>
  void sequence(const Seq& seq) {
    out_ << '[';
    bool first = true;
    for (const auto& e : seq) {
      if (!first) out_ << ',';
      first = false;
      value(e);
    }
    out_ << ']';
  }

  // Each byte becomes the code point of the same number, written as UTF-8.
  void text(const std::string& s) { report::WriteJsonString(s, out_); }

  std::ostream& out_;
  bool first_ = true;
};

}  // namespace

void DumpJson(const Aircraft& a, std::ostream& out) {
  JsonWriter json(out);
  out << '{';
  json.key("Version");
  json.value(a.Version);
  json.key("PnlIndex");
  json.value(a.PnlIndex);
  json.key("AirFileLength");
  json.value(a.AirFileLength);
  const auto emit = [&](const char* name, const auto& field) {
    json.key(name);
    json.value(field);
  };
  VisitFields(a, emit, emit);
  json.finish();
}

}  // namespace app
