// Converts a bitmap font that FreeType reads (PCF, gzip-compressed or not) into the C++ table of
// the system font, with the font's copyright and notice in the file's header comment.
//
//   font_converter /usr/share/fonts/X11/75dpi/helvB12-ISO8859-1.pcf.gz
//                  src/platform/gfx/system_font_data.cpp src/platform/gfx/NOTICE
//
// The last argument is the permission notice to copy, line for line, into the header comment.
//
// The face's ascent and descent are centred in the 16-pixel cell, its ASCII glyphs leaving the
// top row free as a system font's internal leading does. The digits are widened to 8 pixels,
// centred, so that numbers laid out digit by digit line up, and the space is half a digit, so
// that two spaces stand for one digit in right-aligned columns and padded texts fit their room.
// Every other glyph keeps its ink inside its own cell with a blank last column, so that no two
// glyphs of a text touch: a small face sets some glyphs flush with the next cell.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCellHeight = 16;
constexpr int kDigitAdvance = 8;
constexpr int kSpaceAdvance = kDigitAdvance / 2;
constexpr int kFirstCode = 32;
constexpr int kLastAsciiCode = 126;
constexpr int kLastCode = 255;
constexpr const char* kFontName = "Keldo Sans";

struct Glyph {
  int advance = 0;
  int left = 0;
  std::uint16_t rows[kCellHeight] = {};
};

struct Converted {
  int ascent = 0;
  int descent = 0;
  std::string copyright;
  std::string notice;
  Glyph glyphs[256];
};

std::string StringProperty(FT_Face face, const char* name) {
  BDF_PropertyRec property;
  if (FT_Get_BDF_Property(face, name, &property) != 0 || property.type != BDF_PROPERTY_TYPE_ATOM ||
      property.u.atom == nullptr) {
    return {};
  }
  return property.u.atom;
}

bool IsDigit(int code) { return code >= '0' && code <= '9'; }

// Reads one glyph into a cell whose baseline is `baseline` rows from the top.
bool ReadGlyph(FT_Face face, int code, int baseline, Glyph& out, std::string& error) {
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
  if (index == 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_BITMAP) {
    error = "glyph " + std::to_string(code) + " is not a bitmap";
    return false;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.width > 16) {
    error = "glyph " + std::to_string(code) + " is not a monochrome bitmap of at most 16 columns";
    return false;
  }
  const int width = static_cast<int>(bitmap.width);
  out.advance = static_cast<int>(face->glyph->advance.x >> 6);
  out.left = face->glyph->bitmap_left;
  if (IsDigit(code)) {
    out.advance = kDigitAdvance;
    out.left = (kDigitAdvance - width) / 2;
  } else if (code == ' ') {
    out.advance = kSpaceAdvance;
  } else if (width > 0) {
    if (out.left < 0) {
      out.advance -= out.left;
      out.left = 0;
    }
    if (out.left + width >= out.advance) out.advance = out.left + width + 1;
  }
  const int top = baseline - face->glyph->bitmap_top;
  bool cropped = false;
  for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
    const int row = top + y;
    const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
    for (int x = 0; x < width; ++x) {
      if ((line[x / 8] & (0x80 >> (x % 8))) == 0) continue;
      if (row >= 0 && row < kCellHeight) {
        out.rows[row] |= static_cast<std::uint16_t>(0x8000u >> x);
      } else if (code <= kLastAsciiCode) {
        error = "glyph " + std::to_string(code) + " does not fit the " +
                std::to_string(kCellHeight) + "-pixel cell";
        return false;
      } else {
        cropped = true;
      }
    }
  }
  // Accented capitals stand a row above the cell; losing the top of the accent keeps them usable.
  if (cropped) std::cerr << "font_converter: glyph " << code << " cropped to the cell\n";
  return true;
}

bool Convert(const char* path, Converted& out, std::string& error) {
  FT_Library library;
  if (FT_Init_FreeType(&library) != 0) {
    error = "FreeType did not start";
    return false;
  }
  FT_Face face;
  if (FT_New_Face(library, path, 0, &face) != 0 || face->num_fixed_sizes < 1) {
    error = std::string(path) + " is not a bitmap font FreeType can read";
    FT_Done_FreeType(library);
    return false;
  }
  FT_Select_Size(face, 0);
  out.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  out.descent = static_cast<int>(-face->size->metrics.descender >> 6);
  out.copyright = StringProperty(face, "COPYRIGHT");
  out.notice = StringProperty(face, "NOTICE");
  bool ok = out.ascent > 0 && out.ascent + out.descent <= kCellHeight;
  if (!ok) error = "the font's ascent and descent do not fit the cell";
  // Centre ascent plus descent in the cell, any odd row going below the descent.
  const int baseline = (kCellHeight - out.ascent - out.descent) / 2 + out.ascent;
  for (int code = kFirstCode; ok && code <= kLastCode; ++code) {
    ok = ReadGlyph(face, code, baseline, out.glyphs[code], error) || error.empty();
  }
  const int space = out.glyphs[static_cast<int>(' ')].advance;
  for (Glyph& glyph : out.glyphs) {
    if (glyph.advance == 0) glyph.advance = space;
  }
  out.ascent = baseline;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

std::string CommentLines(const std::string& text) {
  std::string out;
  std::istringstream words(text);
  std::string word;
  std::string line = "//";
  while (words >> word) {
    if (line.size() + 1 + word.size() > 100) {
      out += line + "\n";
      line = "//";
    }
    line += " " + word;
  }
  return out + line + "\n";
}

std::string Hex(std::uint16_t value) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%04x", value);
  return text;
}

std::string CharacterComment(int code) {
  if (code > ' ' && code < 127 && code != '\\')
    return std::to_string(code) + " '" + char(code) + "'";
  return std::to_string(code);
}

std::string QuotedLines(std::istream& in) {
  std::string out;
  for (std::string line; std::getline(in, line);)
    out += line.empty() ? "//\n" : "// " + line + "\n";
  return out;
}

std::string Generate(const Converted& font, const std::string& source_name,
                     const std::string& notice) {
  std::ostringstream out;
  out << "// Generated by tools/font_converter from " << source_name << "; do not edit.\n"
      << "// \"" << kFontName << "\" is our name for this conversion; the glyphs are those of the\n"
      << "// source font, with the digits set 8 pixels wide, the space 4, and a blank column kept\n"
      << "// between the glyphs.\n//\n"
      << CommentLines(font.copyright) << "//\n"
      << CommentLines(font.notice) << "//\n"
      << notice << "\n"
      << "#include \"platform/gfx/font_table.h\"\n\n"
      << "namespace platform {\n\n"
      << "// clang-format off\n"
      << "const FontTable kSystemFontTable = {\n"
      << "    .name = \"" << kFontName << "\",\n"
      << "    .height = " << kCellHeight << ",\n"
      << "    .ascent = " << font.ascent << ",\n"
      << "    .glyphs = {{\n";
  for (int code = 0; code < 256; ++code) {
    const Glyph& glyph = font.glyphs[code];
    out << "        // " << CharacterComment(code) << "\n"
        << "        {" << glyph.advance << ", " << glyph.left << ",\n         {";
    for (int row = 0; row < kCellHeight; ++row) {
      if (row == kCellHeight / 2) out << ",\n          ";
      if (row != 0 && row != kCellHeight / 2) out << ", ";
      out << Hex(glyph.rows[row]);
    }
    out << "}},\n";
  }
  out << "    }},\n};\n// clang-format on\n\n}  // namespace platform\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: font_converter FONT.pcf[.gz] OUTPUT.cpp NOTICE\n";
    return 2;
  }
  std::ifstream notice_file(argv[3]);
  if (!notice_file) {
    std::cerr << "font_converter: cannot read the notice " << argv[3] << "\n";
    return 1;
  }
  const std::string notice = QuotedLines(notice_file);
  Converted font;
  std::string error;
  if (!Convert(argv[1], font, error)) {
    std::cerr << "font_converter: " << error << "\n";
    return 1;
  }
  std::string source_name = argv[1];
  source_name = source_name.substr(source_name.find_last_of('/') + 1);
  std::ofstream file(argv[2]);
  file << Generate(font, source_name, notice);
  if (!file.flush()) {
    std::cerr << "font_converter: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
