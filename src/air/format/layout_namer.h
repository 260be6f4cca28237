// The third visitor a layout declaration is run with (beside the reader and the writer of
// air/layout_io.h): it reads a record's payload as the reader does and notes each field it fills, with
// its offset, width, document name and the value as stored, so that a listing of a file's records can
// show what a known record holds without opening the file as a document.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "air/format/aircraft.h"
#include "air/format/layout_io.h"

namespace air {

struct NamedField {
  // kReal and kReals: 8-byte reals, of the later simulators' layouts (air/later_layouts.h).
  enum class Shape { kNumber, kNumbers, kGrid, kText, kReal, kReals };
  int64_t offset = 0;
  int64_t width = 0;
  std::string name;  // the document field it fills (an array element with its number, `TankCap(1)`)
  Shape shape = Shape::kNumber;
  std::vector<int64_t> numbers;  // a grid row after row
  std::vector<double> reals;     // kReal and kReals, row after row where rowLength says
  std::size_t rowLength = 0;     // of a grid, or of rows of reals
  std::string text;
  // The stored slot's value where the document field it stands for holds another (a quantity kept in
  // a 16-bit field, a scaled value).
  std::optional<int64_t> stored;
  int refusedBy = 0;  // the reader's error number when the editor refuses the value, else 0

  // A field of `width` bytes at `offset`, its value yet to be given.
  static NamedField At(int64_t offset, int64_t width, std::string name, Shape shape) {
    NamedField f;
    f.offset = offset;
    f.width = width;
    f.name = std::move(name);
    f.shape = shape;
    return f;
  }
};

class LayoutNamer {
 public:
  static constexpr bool kReading = true;

  LayoutNamer(std::span<const uint8_t> payload, Aircraft& scratch)
      : view_(payload), reader_(view_, 0, view_.size()), doc_(scratch) {}

  const std::vector<NamedField>& fields() const { return fields_; }

  void u8(int64_t at, uint8_t& f) {
    reader_.u8(at, f);
    number(at, 1, &f, f);
  }
  void i16(int64_t at, int16_t& f) {
    reader_.i16(at, f);
    number(at, 2, &f, f);
  }
  void i32(int64_t at, int32_t& f) {
    reader_.i32(at, f);
    number(at, 4, &f, f);
  }
  template <std::size_t N>
  void i16s(int64_t at, std::array<int16_t, N>& f) {
    reader_.i16s(at, f);
    numbers(at, 2, f);
  }
  template <std::size_t N>
  void i32s(int64_t at, std::array<int32_t, N>& f) {
    reader_.i32s(at, f);
    numbers(at, 4, f);
  }
  void grid(int64_t at, I16Grid& g) {
    reader_.grid(at, g);
    NamedField field =
        NamedField::At(at, static_cast<int64_t>(sizeof(g)), WholeName(&g), NamedField::Shape::kGrid);
    for (const auto& row : g) field.numbers.insert(field.numbers.end(), row.begin(), row.end());
    field.rowLength = g.empty() ? 0 : g[0].size();
    add(std::move(field), &g);
  }
  void text(int64_t at, Text& f) {
    reader_.text(at, f);
    NamedField field = NamedField::At(at, static_cast<int64_t>(f.str().size()), FieldNameAt(doc_, &f),
                                      NamedField::Shape::kText);
    field.text = f.str();
    add(std::move(field), &f);
  }
  template <std::size_t N>
  void fixed(int64_t at, FixedText<N>& f) {
    reader_.fixed(at, f);
    NamedField field =
        NamedField::At(at, static_cast<int64_t>(N), FieldNameAt(doc_, &f), NamedField::Shape::kText);
    field.text = f.str();
    add(std::move(field), &f);
  }

  // A stored slot is shown as the document field it stands for.
  template <class S, class F, class Codec>
  void coded(int64_t at, S& slot, F& field, const Codec& codec) {
    reader_.coded(at, slot, field, codec);
    number(at, kSlotWidth<S>, &field, field);
    if (!fields_.empty() && fields_.back().offset == at &&
        static_cast<int64_t>(slot) != fields_.back().numbers[0])
      fields_.back().stored = static_cast<int64_t>(slot);
  }
  template <class S, class F, std::size_t N, class Codec>
  void coded(int64_t at, std::array<S, N>& slot, std::array<F, N>& field, const Codec& codec) {
    for (std::size_t i = 0; i < N; ++i)
      coded(at + kSlotWidth<S> * static_cast<int64_t>(i), slot[i], field[i], codec);
  }

  // A value the reader refuses is listed all the same, marked with the reader's error.
  template <class F>
  void check(const F& field, int64_t lo, int64_t hi, int code) {
    const auto value = static_cast<int64_t>(field);
    if (value >= lo && value <= hi) return;
    const auto address = reinterpret_cast<std::uintptr_t>(&field);
    for (std::size_t i = 0; i < fields_.size(); ++i)
      if (places_[i].from <= address && address < places_[i].to && fields_[i].refusedBy == 0)
        fields_[i].refusedBy = code;
  }
  // Conversions into other document fields are no part of what the record holds.
  template <class F>
  void afterRead(F&&) {}
  template <class F>
  void beforeWrite(F&&) {}

 private:
  // An array is named as a whole, not by its first element.
  std::string WholeName(const void* array) const {
    std::string name = FieldNameAt(doc_, array);
    if (name.ends_with("(0)")) name.resize(name.size() - 3);
    return name;
  }
  template <class F>
  void number(int64_t at, int64_t width, const F* f, F value) {
    NamedField field = NamedField::At(at, width, FieldNameAt(doc_, f), NamedField::Shape::kNumber);
    field.numbers = {static_cast<int64_t>(value)};
    add(std::move(field), f);
  }
  template <class T, std::size_t N>
  void numbers(int64_t at, int64_t width, const std::array<T, N>& f) {
    NamedField field =
        NamedField::At(at, width * static_cast<int64_t>(N), WholeName(&f), NamedField::Shape::kNumbers);
    field.numbers.assign(f.begin(), f.end());
    add(std::move(field), &f);
  }
  // Only what lies within the payload is listed: a shorter record leaves the rest of its layout unread.
  template <class F>
  void add(NamedField field, const F* at) {
    if (field.offset + (field.shape == NamedField::Shape::kText ? 0 : field.width) > view_.size()) return;
    const auto from = reinterpret_cast<std::uintptr_t>(at);
    places_.push_back({from, from + sizeof(F)});
    fields_.push_back(std::move(field));
  }

  ByteView view_;
  LayoutReader reader_;
  Aircraft& doc_;
  std::vector<NamedField> fields_;
  // Where in the document each listed field lies, so that a check finds the field it tests.
  struct Place {
    std::uintptr_t from, to;
  };
  std::vector<Place> places_;
};

}  // namespace air
