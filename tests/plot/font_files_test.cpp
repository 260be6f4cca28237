// The picture's fonts are found where distributions put DejaVu Sans, its bold beside it or the
// regular one standing in; a folder without them is passed over.
#include "plot/font_files.h"

#include <gtest/gtest.h>

#include "plot/glyph_text.h"
#include "support/temp_dir.h"

namespace plot {
namespace {

TEST(FontFiles, FindsDejaVuSansInTheFirstFolderThatHoldsIt) {
  testing_support::TempDir none, regularOnly, both;
  regularOnly.put("DejaVuSans.ttf", {1});
  both.put("DejaVuSans.ttf", {1});
  both.put("DejaVuSans-Bold.ttf", {1});
  const std::string paths[] = {none.path().string(), regularOnly.path().string(), both.path().string()};
  const char* const folders[] = {paths[0].c_str(), paths[1].c_str(), paths[2].c_str()};

  const auto first = FindFontFiles(folders, false);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->regular, regularOnly.file("DejaVuSans.ttf"));
  EXPECT_EQ(first->bold, first->regular);
  const auto later = FindFontFiles(std::span(folders).subspan(2), false);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->bold, both.file("DejaVuSans-Bold.ttf"));
  EXPECT_FALSE(FindFontFiles(std::span(folders).first(1), false));
}

TEST(GlyphText, SaysWhyAFileIsNoFont) {
  testing_support::TempDir dir;
  const std::string junk = dir.put("DejaVuSans.ttf", {1, 2, 3});
  std::string why;
  EXPECT_EQ(GlyphText::Open({junk, junk}, why), nullptr);
  EXPECT_EQ(why, junk + " is no font FreeType reads");
}

}  // namespace
}  // namespace plot
