#!/usr/bin/env bash
# Builds every library the web build links from Debian's own source packages (pinned in sources.lock), with
# Debian's emscripten, into a cached install prefix: static, single-threaded, -O2.
#
#   tools/web/deps.sh            build what is missing, then print the prefix as the last line
#   tools/web/deps.sh --prefix   print the prefix of the current recipe only, building nothing
#
# The cache lives outside any build folder: ${RIMSHOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rimshot}/web. Each
# library is a layer: its folder is named by a hash of its own recipe (function, check program, pinned version)
# chained onto the hash of the layer below, and starts as a copy of that layer. Changing a library rebuilds it and
# the libraries after it, and nothing before it; `prefix` links to the topmost layer, which holds them all.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
lock=$here/sources.lock
checks=$here/checks
check_font=/usr/share/fonts/truetype/lato/Lato-Regular.ttf  # from fonts-lato, which the game ships with too
cache=${RIMSHOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/rimshot}/web
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# emcc's own tools need Debian's acorn, which only node's module path finds.
NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")
export NODE_PATH
# Debian ships emscripten's system libraries prebuilt in a frozen cache that every variant the build asks for
# (exceptions or not, WebGL 2, ...) is already in; a cache of our own would only build them all again.
unset EM_CACHE
export CFLAGS="-O2" CXXFLAGS="-O2" LDFLAGS=""
# CMake runs its configure-time test programs (type sizes, say) under node. emcmake's choice of flags is one that
# this node refuses, and this node's fetch is what emscripten's loader then tries on a file path: turn it off.
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG"
              "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_LIBDIR=lib
              "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch")

note() { printf '\033[1m%s\033[0m\n' "$*" >&2; }

# --- Fetching: apt-get source through our own apt configuration, so Debian's signatures and hashes are checked
# and the machine's own apt setup is left alone. The archive is the one the machine already uses.

archive() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE)' | awk '$2 == "bookworm" { print $1; exit }'
}

apt_for() { # SUITE: prints apt-get options for an index of that suite's sources only
    local dir=$cache/apt/$1
    printf '%s\n' -o "Dir::Etc::SourceList=$dir/sources.list" -o "Dir::Etc::SourceParts=$dir/none" \
        -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o "Dir::State::status=/dev/null" \
        -o "APT::Sandbox::User=$(id -un)"
}

apt_index() { # SUITE: reads the suite's source index afresh, once a run
    local dir=$cache/apt/$1 uri
    [ -f "$dir/read-by.$$" ] && return
    uri=$(archive)
    [ -n "$uri" ] || { echo "no bookworm archive in the machine's apt sources" >&2; exit 1; }
    mkdir -p "$dir/none" "$dir/lists/partial" "$dir/cache/archives/partial"
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $1 main" >"$dir/sources.list"
    mapfile -t options < <(apt_for "$1")
    apt-get "${options[@]}" -q update >&2
    rm -f "$dir"/read-by.*
    touch "$dir/read-by.$$"
}

source_dir() { # PACKAGE VERSION SUITE: fetches and unpacks (with Debian's patches) once; prints the tree
    local package=$1 version=$2 suite=$3 into=$cache/sources/$1_${2#*:}
    if [ ! -f "$into/.unpacked" ]; then
        apt_index "$suite"
        rm -rf "$into" && mkdir -p "$into"
        mapfile -t options < <(apt_for "$suite")
        (cd "$into" && apt-get "${options[@]}" -q source "$package=$version" >&2)
        touch "$into/.unpacked"
    fi
    find "$into" -mindepth 1 -maxdepth 1 -type d | head -1
}

# --- Building steps. $src is the unpacked tree, $work a scratch folder, $prefix the layer being made.

cmake_build() { # EXTRA CMAKE ARGS...: configures $src in $work/build, builds and installs into $prefix
    emcmake cmake -S "$src" -B "$work/build" "${cmake_common[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >&2
    cmake --build "$work/build" -j "$jobs" >&2
    cmake --install "$work/build" >&2
}

own_copy() { # makes $src a copy of the unpacked tree in $work, for builds that change or build in their tree
    cp -a "$src/." "$work/src"
    src=$work/src
}

meson_build() { # EXTRA MESON ARGS...
    # Meson's thread dependency compiles with -pthread under emscripten, whose objects then mislay their data in
    # a program linked without threads. The projects here use it only where threads are to be had.
    own_copy
    grep -rl --include=meson.build "dependency('threads'" "$src" |
        xargs -r sed -i "s/dependency('threads'[^)]*)/dependency('', required : false)/"
    cat >"$work/cross.ini" <<EOF
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
ranlib = 'emranlib'
pkgconfig = 'pkg-config'
[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
EOF
    meson setup "$work/build" "$src" --cross-file "$work/cross.ini" --prefix "$prefix" --libdir lib \
        -Doptimization=2 -Ddebug=false -Db_ndebug=true --default-library static --wrap-mode nodownload \
        "$@" >&2
    ninja -C "$work/build" -j "$jobs" >&2
    ninja -C "$work/build" install >&2
}

configure_build() { # EXTRA CONFIGURE ARGS...: an autotools tree of our own copy, configured out of the tree;
    # makes and installs ${make_dir:-.} of it.
    # As Debian's own builds do, with config.sub and config.guess from autotools-dev, which know emscripten.
    local script
    for script in config.sub config.guess; do
        find "$src" -name "$script" -exec cp /usr/share/misc/"$script" {} \;
    done
    mkdir -p "$work/build"
    (cd "$work/build" && emconfigure "$src/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" \
        --disable-shared --enable-static "$@" >&2)
    emmake make -C "$work/build/${make_dir:-.}" -j "$jobs" install >&2
}

patched() { # applies patches/PACKAGE.patch to our own copy of the tree
    patch -p1 -d "$src" <"$here/patches/$1.patch" >&2
}

threadless() { # fails if a library's .pc file would have whoever links it link threads; the page has none
    local named
    named=$(grep -lE '(^|[[:space:]])-(l?pthread|sUSE_PTHREADS|sPTHREAD)' "$prefix"/{lib,share}/pkgconfig/*.pc \
        2>/dev/null) || return 0
    echo "these link threads: $named" >&2
    exit 1
}

check() { # NAME PKG-CONFIG MODULES...: links checks/NAME.cpp against the layer and runs it under node
    local name=$1
    shift
    local flags=()
    threadless
    [ $# -gt 0 ] && read -ra flags < <(pkg-config --cflags --libs --static "$@")
    # Node reads the machine's files directly (a font, files the check writes in its folder).
    em++ -std=c++20 -O2 "$checks/$name.cpp" -I"$prefix/include" "${flags[@]}" -sUSE_SDL=0 -sEXIT_RUNTIME=1 \
        -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1 -o "$work/check.js" >&2
    # Linked without threads, the program must not need shared memory (and so cross-origin isolation).
    if grep -q SharedArrayBuffer "$work/check.js"; then
        echo "the check of $name links with threads" >&2
        exit 1
    fi
    (cd "$work" && node check.js "$check_font") >&2 || { echo "the check of $name failed" >&2; exit 1; }
}

# --- The libraries, in the order they are built. Each function builds one source package into $prefix and
# checks it.

build_glm() {
    cmake_build -DGLM_TEST_ENABLE=OFF
    check glm
}

build_fmtlib() {
    cmake_build -DFMT_DOC=OFF -DFMT_TEST=OFF
    check fmt fmt
}

build_libsdl2() {
    # No threads of its own (the page runs without cross-origin isolation), and only what a page has.
    cmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
    check sdl2 sdl2
}

build_bullet() {
    # Only the rigid-body parts, in float: the targets the engine links, installed by their own install scripts.
    local libraries=(LinearMath BulletCollision BulletDynamics)
    emcmake cmake -S "$src" -B "$work/build" "${cmake_common[@]}" -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_BULLET2_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON >&2
    cmake --build "$work/build" -j "$jobs" --target "${libraries[@]}" >&2
    local library
    for library in "${libraries[@]}"; do
        cmake -DCMAKE_INSTALL_PREFIX="$prefix" -P "$work/build/src/$library/cmake_install.cmake" >&2
    done
    install -m 644 "$src/src/btBulletCollisionCommon.h" "$src/src/btBulletDynamicsCommon.h" "$prefix/include/bullet/"
    mkdir -p "$prefix/lib/pkgconfig"
    sed 's/-lBulletSoftBody //' "$work/build/bullet.pc" >"$prefix/lib/pkgconfig/bullet.pc"
    check bullet bullet
}

build_zlib() {
    # zlib's own configure (not autotools) makes the static library only; it builds in its tree.
    own_copy
    (cd "$src" && emconfigure ./configure --static --prefix="$prefix" >&2)
    emmake make -C "$src" -j "$jobs" libz.a >&2
    emmake make -C "$src" install >&2
    check zlib zlib
}

build_libpng1_6() {
    cmake_build -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
        -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF
    check png libpng16
}

build_freetype() {
    cmake_build -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
        -DFT_DISABLE_BROTLI=ON
    check freetype freetype2
}

build_harfbuzz() {
    meson_build -Dfreetype=enabled -Dglib=disabled -Dgobject=disabled -Dcairo=disabled -Dchafa=disabled \
        -Dicu=disabled -Dgraphite=disabled -Dgraphite2=disabled -Dtests=disabled -Dintrospection=disabled \
        -Ddocs=disabled -Dbenchmark=disabled
    check harfbuzz harfbuzz freetype2
}

build_pixman() {
    # No SIMD of any processor: the page runs plain wasm.
    meson_build -Dloongson-mmi=disabled -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled \
        -Darm-simd=disabled -Dneon=disabled -Da64-neon=disabled -Dmips-dspr2=disabled -Drvv=disabled \
        -Dgnu-inline-asm=disabled -Dopenmp=disabled -Dtimers=false -Dgtk=disabled -Dlibpng=disabled \
        -Dtests=disabled -Ddemos=disabled
    check pixman pixman-1
}

build_cairo() {
    own_copy
    patched cairo
    # Debian's patches change only configure.ac and Makefile.am files, for its shared library and tools, which a
    # static build of the library does not have: the release's generated files are used as they are, stamped newer
    # so that make does not try to regenerate them.
    find "$src" \( -name Makefile.in -o -name configure -o -name aclocal.m4 -o -name config.h.in \) -exec touch {} +
    # Image surfaces, PNG and FreeType fonts only, from the library's folder alone (its tools do not build for the
    # web). Without threads it needs no locks, and says so. wasm is little-endian, which configure cannot run to see.
    CFLAGS="$CFLAGS -DCAIRO_NO_MUTEX=1" make_dir=src configure_build ax_cv_c_float_words_bigendian=no \
        --enable-ft --enable-png --disable-fc --disable-xlib \
        --disable-xlib-xrender --disable-xcb --disable-xlib-xcb --disable-xcb-shm --disable-gl --disable-glesv2 \
        --disable-glesv3 --disable-cogl --disable-egl --disable-glx --disable-wgl --disable-script --disable-ps \
        --disable-pdf --disable-svg --disable-test-surfaces --disable-tee --disable-xml --disable-gobject \
        --disable-trace --disable-interpreter --disable-symbol-lookup --disable-pthread --disable-valgrind \
        --disable-gtk-doc
    check cairo cairo cairo-ft cairo-png
}

build_libogg() {
    cmake_build -DINSTALL_DOCS=OFF
    check ogg ogg
}

build_libvorbis() {
    cmake_build
    check vorbis vorbisfile vorbisenc
}

build_flac() {
    # The sound file library links FLAC whenever it links Vorbis.
    cmake_build -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF \
        -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
}

build_opus() {
    # Likewise Opus. Its release's CMake files miss one of their own, so it is built by its configure.
    own_copy
    configure_build --disable-doc --disable-extra-programs --disable-stack-protector --disable-asm \
        --disable-rtcd --disable-intrinsics
}

build_libsndfile() {
    cmake_build -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF -DINSTALL_MANPAGES=OFF
    check sndfile sndfile
}

build_openal_soft() {
    # Only the loopback device (the game renders the mix itself) and the null backend. A context would start an
    # event thread, which a build without threads cannot have: the patch starts none there (the game asks for no
    # events), so that no context logs an error line. OpenAL throws and catches its own errors, so it is compiled
    # with WebAssembly's own exception handling as the game is, and whatever links it must link the same way,
    # which its .pc file says.
    # And <threads.h> declares C11's thread functions that only emscripten's threaded libc has: said to be
    # missing, they leave OpenAL to keep its per-thread context in a POSIX key, which the plain libc has.
    local catching=-fwasm-exceptions backend backends=()
    local flags="$catching -D__STDC_NO_THREADS__=1"
    for backend in PIPEWIRE PULSEAUDIO ALSA OSS SOLARIS SNDIO JACK PORTAUDIO WAVE SDL2 SDL3 OPENSL OBOE COREAUDIO; do
        backends+=("-DALSOFT_BACKEND_$backend=OFF")
    done
    own_copy
    patched openal-soft
    CFLAGS="$CFLAGS $flags" CXXFLAGS="$CXXFLAGS $flags" cmake_build -DLIBTYPE=STATIC -DHAVE_PTHREAD=OFF \
        -DALSOFT_DLOPEN=OFF -DALSOFT_UTILS=OFF -DALSOFT_EXAMPLES=OFF -DALSOFT_TESTS=OFF -DALSOFT_INSTALL_CONFIG=OFF \
        -DALSOFT_INSTALL_HRTF_DATA=OFF -DALSOFT_INSTALL_AMBDEC_PRESETS=OFF -DALSOFT_EMBED_HRTF_DATA=OFF \
        -DALSOFT_UPDATE_BUILD_VERSION=OFF -DALSOFT_RTKIT=OFF -DALSOFT_EAX=OFF -DALSOFT_CPUEXT_SSE=OFF \
        -DALSOFT_CPUEXT_SSE2=OFF -DALSOFT_CPUEXT_SSE3=OFF -DALSOFT_CPUEXT_SSE4_1=OFF -DALSOFT_CPUEXT_NEON=OFF \
        "${backends[@]}"
    # emcc takes -lopenal for its own, JavaScript OpenAL, which has no loopback device: name the archive itself.
    sed -i "s|^Libs: .*|Libs: \${libdir}/libopenal.a $catching|" "$prefix/lib/pkgconfig/openal.pc"
    check openal openal
}

# --- Driving the layers.

layers() { grep -v '^#' "$lock" | awk 'NF == 3'; }

steps=(own_copy patched cmake_build meson_build configure_build check)

recipe_of() { # PACKAGE VERSION: the text whose hash names the package's layer
    local function=build_${1//[^a-zA-Z0-9]/_} own body step name
    own=$(declare -f "$function")
    body=$own
    echo "$1 $2"
    # With the steps it calls, and those they call.
    for _ in 1 2; do
        for step in "${steps[@]}"; do
            grep -qw "$step" <<<"$body" && ! grep -q "^$step ()" <<<"$body" && body+=$'\n'$(declare -f "$step")
        done
    done
    echo "$body"
    for name in $(grep -o 'check [a-z0-9]*' <<<"$own" | cut -d' ' -f2); do
        cat "$checks/$name.cpp"
    done
    for name in $(grep -o 'patched [a-z0-9-]*' <<<"$own" | cut -d' ' -f2); do
        cat "$here/patches/$name.patch"
    done
}

base_recipe() { # what every layer depends on
    emcc --version 2>/dev/null | head -n 1
    printf '%s\n' "$CFLAGS" "${cmake_common[@]}" "$check_font"
    declare -f archive apt_for apt_index source_dir threadless
}

hash() { sha256sum | cut -c1-16; }

main() {
    mkdir -p "$cache"
    # One run at a time on a cache: another worktree's may be building the same layer.
    exec 9>"$cache/.lock"
    [ "$print_only" = 1 ] || flock 9
    local below="" chain layer="" package version suite
    chain=$(base_recipe | hash)
    while read -r package version suite; do
        chain=$( (echo "$chain"; recipe_of "$package" "$version") | hash)
        layer=$cache/layer-$chain
        if [ "$print_only" = 0 ] && [ ! -f "$layer/.complete" ]; then
            note "Building $package $version"
            local started=$SECONDS
            src=$(source_dir "$package" "$version" "$suite")
            work=$cache/work/$package
            prefix=$layer
            rm -rf "$work" "$prefix" && mkdir -p "$work" "$prefix"
            if [ -n "$below" ]; then
                # Start from the layer below, with its own folder's name in its .pc and config files made ours.
                cp -a "$below/." "$prefix/"
                rm "$prefix/.complete"
                grep -rlI -- "$below" "$prefix" | xargs -r sed -i "s|$below|$prefix|g"
            fi
            # pkg-config sees this layer only, never the machine's own libraries.
            export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig:$prefix/share/pkgconfig PKG_CONFIG_PATH=""
            export EM_PKG_CONFIG_PATH=$PKG_CONFIG_LIBDIR
            "build_${package//[^a-zA-Z0-9]/_}"
            threadless
            rm -rf "$work"
            touch "$layer/.complete"
            ln -sfn "$(basename "$layer")" "$cache/prefix"
            note "Built $package in $((SECONDS - started)) s"
        fi
        below=$layer
    done < <(layers)
    [ "$print_only" = 1 ] || ln -sfn "$(basename "$layer")" "$cache/prefix"
    echo "$layer"
}

print_only=0
[ "${1:-}" = --prefix ] && print_only=1
main
