// HarfBuzz: shaping through a FreeType face gives one glyph a letter, with kerning-sized advances.
#include <hb-ft.h>
#include <hb.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    FT_Library library;
    FT_Face face;
    if (argc < 2 || FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) return 1;
    // Sizes are in 64ths of a point, and at 72 dpi a point is a pixel, so this asks for 32 pixels.
    // The width of 0 means the same as the height.
    FT_Set_Char_Size(face, 0, 32 * 64, 72, 72);
    hb_font_t* font = hb_ft_font_create_referenced(face);
    hb_buffer_t* buffer = hb_buffer_create();
    // A length of -1 takes the text up to its terminating null.
    hb_buffer_add_utf8(buffer, "AVATAR", -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, nullptr);
    int width = 0;
    for (unsigned i = 0; i < count; ++i) width += positions[i].x_advance;
    std::printf("harfbuzz %s: %u glyphs, %d/64 px wide, first glyph %u\n", hb_version_string(), count, width,
                glyphs[0].codepoint);
    // Glyph 0 stands for a letter the font lacks. The advances are in 64ths too, so the six
    // letters must come to more than 64 pixels.
    const bool ok = count == 6 && glyphs[0].codepoint != 0 && width > 64 * 64 &&
                    std::strcmp(hb_version_string(), HB_VERSION_STRING) == 0;
    hb_buffer_destroy(buffer);
    hb_font_destroy(font);
    FT_Done_FreeType(library);
    return ok ? 0 : 1;
}
