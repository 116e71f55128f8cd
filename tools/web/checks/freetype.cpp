// FreeType: a font file from the machine loads, and a glyph renders with ink in it.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

int main(int argc, char** argv) {
    FT_Library library;
    FT_Face face;
    if (argc < 2 || FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) return 1;
    FT_Set_Pixel_Sizes(face, 0, 32);
    if (FT_Load_Char(face, 'R', FT_LOAD_RENDER)) return 1;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    int inked = 0;
    for (unsigned row = 0; row < bitmap.rows; ++row)
        for (unsigned column = 0; column < bitmap.width; ++column)
            inked += bitmap.buffer[row * bitmap.pitch + column] > 128;
    std::printf("freetype: %s, 'R' is %ux%u with %d inked pixels\n", face->family_name, bitmap.width,
                bitmap.rows, inked);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return inked > 50 ? 0 : 1;
}
