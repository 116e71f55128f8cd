#!/usr/bin/env bash
# Builds the web version into build-web/site/: static files, index.html at the root.
#
#   tools/web.sh                                    builds it
#   tools/web.sh serve [PORT [HTTPS_PORT]]          builds it, then serves that folder, read only, on all
#                                                   interfaces: http on PORT (8080), https on HTTPS_PORT (8443)
#   tools/web.sh serve-built [PORT [HTTPS_PORT]]    serves what is built, as the browser tests do after building;
#                                                   https only when HTTPS_PORT is given
#
# The https certificate is for this machine's names and private addresses, signed by an authority of its own that
# a phone can be told to trust and that signs for nothing else; both are kept in ~/.local/share/rimshot/certificate
# (under $XDG_DATA_HOME when that is set), and each is made again before it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
site=$root/build-web/site
command=${1:-build}
case $command in
    build | serve | serve-built) ;;
    *) echo "usage: tools/web.sh [serve [PORT [HTTPS_PORT]] | serve-built [PORT [HTTPS_PORT]]]" >&2; exit 2 ;;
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
    cmake --build build-web --target site
    echo "The page is in $site"
fi

[ "$command" = build ] && exit 0
port=${2:-8080}
https_port=${3:-}
[ "$command" = serve ] && https_port=${3:-8443}
[ -f "$site/index.html" ] || { echo "Nothing is built in $site: run tools/web.sh" >&2; exit 1; }

# The addresses a phone on the same network may use for this machine.
addresses() {
    for address in $(hostname -I 2>/dev/null); do
        case $address in
            127.* | ::1 | fe80:*) ;;
            *) echo "$address" ;;
        esac
    done
}

# Whether an address lies where the authority may sign: loopback, the private IPv4 ranges, unique-local IPv6.
private() {
    case $1 in
        127.* | 10.* | 192.168.* | 172.1[6-9].* | 172.2[0-9].* | 172.3[01].* | ::1) return 0 ;;
        [fF][cCdD][0-9a-fA-F][0-9a-fA-F]:*) return 0 ;;
        *) return 1 ;;
    esac
}

# An authority of this machine's own, and a certificate that it signs for the machine's names and private
# addresses. A phone that trusts the authority trusts every certificate it signs, so it signs for nothing else:
# its name constraints permit localhost, HOST.local (and the host name where that is a full one: a bare name
# such as "dev" would take in a whole top-level domain), loopback and the private ranges. Both live 825 days, the
# longest that iOS takes for a server's certificate; the certificate is made again 30 days before it ends and
# when the addresses change, the authority 60 days before it ends and when the host name changes. The keys are
# kept unencrypted, readable by the player alone: the server reads its own at every start and the authority's
# signs a new certificate whenever the addresses change, both unattended, and a passphrase kept beside them would
# guard nothing.
certificates=${XDG_DATA_HOME:-$HOME/.local/share}/rimshot/certificate
make_certificate() {
    local host short dns constraints names name address
    host=$(hostname | tr '[:upper:]' '[:lower:]')
    short=${host%%.*}
    dns="localhost $short.local"
    case $host in *.*) [ "$host" = "$short.local" ] || dns="$dns $host" ;; esac
    constraints="critical"
    names=""
    for name in $dns; do
        constraints="$constraints,permitted;DNS:$name"
        names="$names,DNS:$name"
    done
    constraints="$constraints,permitted;IP:127.0.0.0/255.0.0.0,permitted;IP:10.0.0.0/255.0.0.0"
    constraints="$constraints,permitted;IP:172.16.0.0/255.240.0.0,permitted;IP:192.168.0.0/255.255.0.0"
    constraints="$constraints,permitted;IP:::1/ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff,permitted;IP:fc00::/fe00::"
    names="${names#,},IP:127.0.0.1,IP:::1"
    for address in $(addresses); do
        private "$address" && names="$names,IP:$address"
    done
    mkdir -p "$certificates"
    chmod 700 "$certificates"
    (
        cd "$certificates"
        umask 077
        chmod 600 ./*.key 2>/dev/null || true
        local made=""
        if [ ! -f authority.crt ] || [ ! -f authority.key ]; then
            made="The authority is new: a phone trusts it once (README.md, On a phone)."
        elif ! openssl x509 -in authority.crt -noout -ext nameConstraints 2>/dev/null | grep -q critical; then
            made="The authority made before signed for any name: it is made again for this machine alone. A phone
  that trusted it should remove it (README.md, On a phone, says how) and trust the new one."
        elif [ "$(cat constraints 2>/dev/null)" != "$constraints" ]; then
            made="The host name changed: the authority is made again, and a phone must trust the new one."
        elif ! openssl x509 -in authority.crt -noout -checkend $((60 * 86400)) >/dev/null; then
            made="The authority ends $(openssl x509 -in authority.crt -noout -enddate | cut -d= -f2): it is made
  again, and a phone must trust the new one (and may remove the old one)."
        fi
        if [ -n "$made" ]; then
            openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 825 \
                -keyout authority.key -out authority.crt -subj "/CN=Rimshot on $short" \
                -addext "basicConstraints=critical,CA:TRUE,pathlen:0" \
                -addext "keyUsage=critical,keyCertSign,cRLSign" -addext "nameConstraints=$constraints" 2>/dev/null
            echo "$constraints" >constraints
            rm -f server.crt authority.srl
            echo "$made"
        fi
        if [ ! -f server.crt ] || [ "$(cat names 2>/dev/null)" != "$names" ] ||
            ! openssl x509 -in server.crt -noout -checkend $((30 * 86400)) >/dev/null; then
            openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout server.key \
                -out server.csr -subj "/CN=Rimshot" 2>/dev/null
            {
                echo "subjectAltName=$names"
                echo "basicConstraints=critical,CA:FALSE"
                echo "keyUsage=critical,digitalSignature"
                echo "extendedKeyUsage=serverAuth"
            } >server.ext
            openssl x509 -req -in server.csr -CA authority.crt -CAkey authority.key -CAcreateserial -days 825 \
                -extfile server.ext -out server.crt 2>/dev/null
            cat server.crt authority.crt >chain.crt
            echo "$names" >names
            rm -f server.csr server.ext
        fi
    )
}

# nginx from a configuration of its own in a folder that goes when it stops. Run as root, its workers drop to
# www-data, which must be able to read the site: where it cannot (a clone in root's home), they serve a copy.
run=$(mktemp -d)
chmod 755 "$run"
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server"; rm -rf "$run"' EXIT
trap 'exit 0' INT TERM
user_line=""
if [ "$(id -u)" = 0 ]; then
    user_line="user www-data www-data;"
    if ! setpriv --reuid=www-data --regid=www-data --clear-groups test -r "$site/index.html" 2>/dev/null; then
        cp -r "$site" "$run/site"
        chmod -R a+rX "$run/site"
        site=$run/site
    fi
fi

# A path as nginx's configuration takes it: quoted, so that a space in it (or a semicolon) stays in it.
conf() {
    local text=${1//\\/\\\\}
    printf '"%s"' "${text//\"/\\\"}"
}

https_lines=""
if [ -n "$https_port" ]; then
    make_certificate
    cp "$certificates/authority.crt" "$run/authority.crt"
    chmod 644 "$run/authority.crt"
    fingerprint=$(openssl x509 -in "$run/authority.crt" -noout -fingerprint -sha256 | cut -d= -f2)
    https_lines="listen $https_port ssl http2;
        listen [::]:$https_port ssl http2;
        ssl_protocols TLSv1.2 TLSv1.3;
        ssl_certificate $(conf "$certificates/chain.crt");
        ssl_certificate_key $(conf "$certificates/server.key");
        # The authority, for a phone to trust once: then it installs the page and plays it offline.
        location = /rimshot-authority.crt {
            alias $(conf "$run/authority.crt");
            types { } default_type application/x-x509-ca-cert;
        }"
fi

cat >"$run/nginx.conf" <<CONF
$user_line
daemon off;
worker_processes 1;
pid $(conf "$run/nginx.pid");
error_log stderr warn;
events { worker_connections 256; }
http {
    include /etc/nginx/mime.types;
    types { application/manifest+json webmanifest; font/otf otf; }
    default_type application/octet-stream;
    access_log off;
    client_body_temp_path $(conf "$run/body");
    proxy_temp_path $(conf "$run/proxy");
    fastcgi_temp_path $(conf "$run/fastcgi");
    uwsgi_temp_path $(conf "$run/uwsgi");
    scgi_temp_path $(conf "$run/scgi");
    sendfile on;

    # The code and the fonts shrink to about a third; the Ogg sounds and songs are compressed already.
    gzip on;
    gzip_comp_level 9;
    gzip_min_length 1024;
    gzip_types application/wasm application/javascript text/css application/json application/manifest+json
               image/svg+xml font/otf application/octet-stream;

    server {
        listen $port;
        listen [::]:$port;
        $https_lines
        root $(conf "$site");
        index index.html;
        # Nothing but the site's own files: no link inside it is followed, no dot-file is served.
        disable_symlinks on from=\$document_root;
        location ~ /\. {
            return 404;
        }
        location / {
            limit_except GET { deny all; }
            # A rebuilt page is seen at the next load; an unchanged file is not sent again.
            add_header Cache-Control "no-cache";
            add_header X-Content-Type-Options "nosniff";
        }
        # A file named by its content never changes under its name.
        location ~ "\.[0-9a-f]{12}\.[a-z]+\$" {
            limit_except GET { deny all; }
            add_header Cache-Control "public, max-age=31536000, immutable";
            add_header X-Content-Type-Options "nosniff";
        }
    }
}
CONF

echo "Open http://localhost:$port/ on this machine."
for address in $(addresses); do
    case $address in
        *:*) ;;
        *)
            if [ -n "$https_port" ] && private "$address"; then
                echo "A phone on the same network opens https://$address:$https_port/ (or http://$address:$port/, which"
                echo "  plays but neither installs nor plays offline)."
            elif [ -n "$https_port" ]; then
                echo "A phone on the same network opens http://$address:$port/ (not https: the authority signs for"
                echo "  private addresses alone)."
            else
                echo "A phone on the same network opens http://$address:$port/"
            fi
            ;;
    esac
done
if [ -n "$https_port" ]; then
    echo "The phone warns about the certificate the first time; see README.md, On a phone. The authority that a"
    echo "  phone may trust is at /rimshot-authority.crt; before trusting it, check that its SHA-256 fingerprint is"
    echo "  $fingerprint"
fi
echo "Ctrl-C stops the server."
nginx -c "$run/nginx.conf" -p "$run" -e stderr &
server=$!
wait "$server"
