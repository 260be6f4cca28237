// The numbers 1101 to 1176 that name record 1100's fields, as its declaration places them.
#include <gtest/gtest.h>

#include "air/format/fs6_records.h"

namespace air {
namespace {

TEST(Rec1100Numbers, NameTheFieldsOfTheDeclarationInOrder) {
  Aircraft a;
  struct Case {
    int number;
    const void* field;
    bool wide;
  };
  const Case cases[] = {
      {1101, &a.Rec1101, false},    {1102, &a.Rec1102, true},     {1106, &a.HStabLift, false},
      {1107, &a.FlapsLift, false},  {1110, &a.Rec1108[2], false}, {1111, &a.AileronLift, false},
      {1114, &a.WingLift, false},   {1118, &a.Rec1117[1], false}, {1127, &a.Rec1123[4], true},
      {1130, &a.MomFlap, false},    {1136, &a.Rec1133[3], false}, {1151, &a.Rec1148[3], false},
      {1153, &a.Rec1152[1], true},  {1155, &a.Rec1154[1], false}, {1173, &a.Rec1173[0], false},
      {1176, &a.Rec1173[3], false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const Rec1100Number n = Rec1100Field(a, c.number);
    ASSERT_EQ(std::holds_alternative<int32_t*>(n), c.wide);
    const void* at = c.wide ? static_cast<const void*>(std::get<int32_t*>(n))
                            : static_cast<const void*>(std::get<int16_t*>(n));
    EXPECT_EQ(at, c.field);
  }
  // The locations, impacts and scrape points between are no numbered fields.
  for (int number : {1100, 1156, 1165, 1172, 1177})
    EXPECT_TRUE(std::holds_alternative<std::monostate>(Rec1100Field(a, number))) << number;
}

}  // namespace
}  // namespace air
