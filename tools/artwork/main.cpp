// Draws the title picture and the icon and writes them as 16-colour BMP files into the folder
// given as the only argument. The output depends on nothing but this code, so running it again
// reproduces the committed files byte for byte.
#include <cstdio>
#include <string>

#include "bmp_writer.h"
#include "icon_picture.h"
#include "title_picture.h"

namespace {

bool WritePicture(const IndexedCanvas& canvas, const std::string& path) {
  std::string error;
  if (!WriteBytes(EncodeBmp4(canvas), path, &error)) {
    std::fprintf(stderr, "keldo_artwork: %s\n", error.c_str());
    return false;
  }
  std::printf("wrote %s\n", path.c_str());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  const bool ok = WritePicture(DrawTitlePicture(), folder + "/bitmap_1.bmp") &&
                  WritePicture(DrawIconPicture(), folder + "/nv.bmp");
  return ok ? 0 : 1;
}
