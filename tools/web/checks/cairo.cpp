// Cairo: a filled and stroked path and text in a FreeType face paint an image surface, which saves as PNG.
#include <cairo-ft.h>
#include <cairo.h>

#include <cstdio>
#include <cstring>

namespace {

int Inked(cairo_surface_t* surface, int x0, int x1) {
    // Drawing may still be pending, so cairo requires a flush before the pixels are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int inked = 0;
    // Byte 3 of a pixel is its alpha on a little-endian machine, so the colour does not matter,
    // only whether more than half is covered.
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = x0; x < x1; ++x) inked += data[y * stride + x * 4 + 3] > 128;
    return inked;
}

}  // namespace

int main(int argc, char** argv) {
    FT_Library library;
    FT_Face face;
    if (argc < 2 || FT_Init_FreeType(&library) || FT_New_Face(library, argv[1], 0, &face)) return 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 128, 48);
    cairo_t* cairo = cairo_create(surface);
    cairo_arc(cairo, 24, 24, 20, 0, 6.2832);
    cairo_set_source_rgb(cairo, 1, 0.5, 0);
    // The fill uses up the path, which is why the next stroke needs a new arc.
    cairo_fill(cairo);
    // Strokes, plain and dashed, decompose their curves through the same calls as fills.
    cairo_arc(cairo, 24, 24, 22, 0, 6.2832);
    cairo_set_line_width(cairo, 2);
    // Keeps the path, so the dashed stroke below runs along the same circle.
    cairo_stroke_preserve(cairo);
    const double dash = 3;
    cairo_set_dash(cairo, &dash, 1, 0);
    cairo_stroke(cairo);
    cairo_set_dash(cairo, nullptr, 0, 0);
    cairo_font_face_t* font = cairo_ft_font_face_create_for_ft_face(face, 0);
    cairo_set_font_face(cairo, font);
    cairo_set_font_size(cairo, 32);
    cairo_move_to(cairo, 52, 36);
    cairo_show_text(cairo, "Rim");
    // The disc with its stroke ends at column 47 (24 + 22 + 1) and the text starts at 52, so
    // column 48 parts them.
    const int disc = Inked(surface, 0, 48), text = Inked(surface, 48, 128);
    const cairo_status_t saved = cairo_surface_write_to_png(surface, "check.png");
    std::printf("cairo %s: disc %d px, text %d px, png %s\n", cairo_version_string(), disc, text,
                cairo_status_to_string(saved));
    // An error stays in the context, so one status test covers all the drawing. The filled disc
    // alone has about 1257 pixels (20 * 20 * pi). The last test compares the header's version with
    // the linked library's.
    const bool ok = cairo_status(cairo) == CAIRO_STATUS_SUCCESS && saved == CAIRO_STATUS_SUCCESS &&
                    disc > 1000 && text > 100 &&
                    std::strcmp(cairo_version_string(), CAIRO_VERSION_STRING) == 0;
    cairo_destroy(cairo);
    cairo_font_face_destroy(font);
    cairo_surface_destroy(surface);
    return ok ? 0 : 1;
}
