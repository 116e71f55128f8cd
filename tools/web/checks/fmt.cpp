// fmt: formatting and parsing-free float output.
#include <fmt/format.h>
#include <cstdio>

int main() {
    const std::string text = fmt::format("{:>6.2f}|{:08x}|{}", 3.14159, 48879u, "rim");
    std::printf("fmt: %s\n", text.c_str());
    return text == "  3.14|0000beef|rim" ? 0 : 1;
}
