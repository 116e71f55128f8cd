#!/usr/bin/env bash
# Builds the web version into build-web/site/: static files, index.html at the root.
#
#   tools/web.sh                      builds it
#   tools/web.sh serve [PORT]         builds it, then serves that folder, read only, on all interfaces (8080)
#   tools/web.sh serve-built [PORT]   serves what is built, as the browser tests do after building
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
site=$root/build-web/site
command=${1:-build}
case $command in
    build | serve | serve-built) ;;
    *) echo "usage: tools/web.sh [serve [PORT] | serve-built [PORT]]" >&2; exit 2 ;;
esac

if [ "$command" != serve-built ]; then
    # The sounds are the desktop build's, baked again as Ogg by its own baker.
    tools/build.sh bake

    # emcc's tools find Debian's acorn only through node's module path; Debian's emscripten has its system
    # libraries built already, in a cache of its own.
    NODE_PATH=$(dirname "$(dpkg -L node-acorn | grep -m1 '/acorn$')")
    export NODE_PATH
    unset EM_CACHE
    prefix=${RIMSHOT_WEB_PREFIX:-$(tools/web/deps.sh | tail -n 1)}

    emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DRIMSHOT_WEB_PREFIX="$prefix" \
        -DRIMSHOT_NATIVE_BUILD="$root/build" >/dev/null
    cmake --build build-web --target rimshot
    echo "The page is in $site"
fi

[ "$command" = build ] && exit 0
port=${2:-8080}
[ -f "$site/index.html" ] || { echo "Nothing is built in $site: run tools/web.sh" >&2; exit 1; }

# nginx, as this user, from a configuration of its own in a folder that goes when it stops.
run=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server"; rm -rf "$run"' EXIT
trap 'exit 0' INT TERM
user_line=""
[ "$(id -u)" = 0 ] && user_line="user root;"
cat >"$run/nginx.conf" <<CONF
$user_line
daemon off;
worker_processes 1;
pid $run/nginx.pid;
error_log stderr warn;
events { worker_connections 256; }
http {
    include /etc/nginx/mime.types;
    types { application/manifest+json webmanifest; font/otf otf; }
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path $run/body;
    proxy_temp_path $run/proxy;
    fastcgi_temp_path $run/fastcgi;
    uwsgi_temp_path $run/uwsgi;
    scgi_temp_path $run/scgi;
    sendfile on;

    # The code and the first download shrink to a third; the Ogg sounds and songs are compressed already.
    gzip on;
    gzip_comp_level 6;
    gzip_min_length 1024;
    gzip_types application/wasm application/javascript text/css application/json application/manifest+json
               image/svg+xml font/otf application/octet-stream;

    server {
        listen $port;
        listen [::]:$port;
        root $site;
        index index.html;
        location / {
            limit_except GET { deny all; }
            # A rebuilt page is seen at the next load; an unchanged file is not sent again.
            add_header Cache-Control "no-cache";
            add_header X-Content-Type-Options "nosniff";
        }
    }
}
CONF

echo "Open http://localhost:$port/ on this machine."
for address in $(hostname -I 2>/dev/null); do
    case $address in
        *:*) ;;
        127.*) ;;
        *) echo "A phone on the same network opens http://$address:$port/" ;;
    esac
done
echo "Ctrl-C stops the server."
nginx -c "$run/nginx.conf" -p "$run" -e stderr &
server=$!
wait "$server"
