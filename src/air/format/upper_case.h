// Upper case as the program writes file titles into a caption or an FS5 file's own name.
#pragma once

#include <string>

namespace air {

// Folder and file names may be UTF-8 here: only ASCII letters change.
inline std::string UpperCase(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace air
