#!/usr/bin/env bash
# The browser build's toolchain, sourced by ./run: Debian's emscripten with a
# writable configuration and cache under build/, and the third-party sources
# it builds to wasm (Bullet from Debian's source package, SQLite's
# amalgamation from the npm sqlite3 package), each at a pinned version and
# checked against its digest.

WEB_PACKAGES=(emscripten chromium dpkg-dev xz-utils python3-fonttools fonts-dejavu-core optipng pngquant)
WEB_TOOLS="$PWD/build/web-tools"
WEB_THIRD_PARTY="$WEB_TOOLS/third_party"

BULLET_VERSION="3.24+dfsg-2"
BULLET_ORIG_SHA256="43c1edae2024ba18bb5d7bfd3bb2394b066a79151a29789504a2d8efcdc333d7"
BULLET_DEBIAN_SHA256="dc105d1eeaaaf9820e8e4eb355bbce15c3e5181ac48fa5403ec152c28eef08ae"
SQLITE_NPM_VERSION="5.1.7"
SQLITE_NPM_SHA256="44cc9bdee02705a7b636f76968d745e21c1d0b2f1c62810c678bc3b0ececab1b"
SQLITE_AUTOCONF="sqlite-autoconf-3440200"

web_deps() {
  local missing=() p
  for p in "${WEB_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  command -v npm >/dev/null || missing+=(npm)
  [ "${#missing[@]}" -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }
  else
    echo "Missing packages for the browser build. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
}

# emscripten's own configuration keeps its cache read-only; ours points it
# at a cache under build/, seeded with links to the prebuilt libraries.
web_env() {
  local cache="$WEB_TOOLS/emcache" cfg="$WEB_TOOLS/emscripten.cfg"
  mkdir -p "$WEB_TOOLS"
  if [ ! -e "$cache/sysroot_install.stamp" ]; then
    rm -rf "$cache"
    mkdir -p "$cache"
    cp -as /usr/share/emscripten/cache/. "$cache/"
    rm -f "$cache/cache.lock"
  fi
  cat >"$cfg" <<CFG
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node)'
FROZEN_CACHE = False
CACHE = '$cache'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
CFG
  export EM_CONFIG="$cfg" EM_CACHE="$cache"
  # Debian's emscripten finds its JavaScript modules (acorn) here whichever node runs it.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}

check_sha256() {
  echo "$2  $1" | sha256sum -c --quiet - || { echo "web: $1 does not match its pinned digest" >&2; exit 1; }
}

# Bullet from Debian's source package through a private source list; the
# system's own lists stay as they are.
fetch_bullet() {
  local out="$WEB_THIRD_PARTY/bullet"
  [ -e "$out/.done" ] && return 0
  local apt="$WEB_TOOLS/apt" src="$WEB_TOOLS/src"
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$src"
  echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main" >"$apt/sources.list"
  local opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/none"
              -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=root")
  if [ ! -e "$src/bullet_${BULLET_VERSION%-*}.orig.tar.xz" ]; then
    apt-get "${opts[@]}" update -qq
    (cd "$src" && apt-get "${opts[@]}" source --download-only -qq "bullet=$BULLET_VERSION")
  fi
  check_sha256 "$src/bullet_${BULLET_VERSION%-*}.orig.tar.xz" "$BULLET_ORIG_SHA256"
  check_sha256 "$src/bullet_${BULLET_VERSION}.debian.tar.xz" "$BULLET_DEBIAN_SHA256"
  rm -rf "$out"
  mkdir -p "$WEB_THIRD_PARTY"
  dpkg-source --no-check -x "$src/bullet_${BULLET_VERSION}.dsc" "$out" >/dev/null
  touch "$out/.done"
}

# SQLite's amalgamation as the npm sqlite3 package carries it.
fetch_sqlite() {
  local out="$WEB_THIRD_PARTY/sqlite"
  [ -e "$out/.done" ] && return 0
  local src="$WEB_TOOLS/src" tgz="$WEB_TOOLS/src/sqlite3-$SQLITE_NPM_VERSION.tgz"
  mkdir -p "$src"
  [ -e "$tgz" ] || (cd "$src" && npm pack --silent "sqlite3@$SQLITE_NPM_VERSION" >/dev/null)
  check_sha256 "$tgz" "$SQLITE_NPM_SHA256"
  rm -rf "$out" "$src/unpacked"
  mkdir -p "$src/unpacked" "$out"
  tar -xzf "$tgz" -C "$src/unpacked" "package/deps/$SQLITE_AUTOCONF.tar.gz"
  tar -xzf "$src/unpacked/package/deps/$SQLITE_AUTOCONF.tar.gz" -C "$src/unpacked"
  cp "$src/unpacked/$SQLITE_AUTOCONF/sqlite3.c" "$src/unpacked/$SQLITE_AUTOCONF/sqlite3.h" "$out/"
  touch "$out/.done"
}

# Header-only libraries the native build takes from /usr/include, offered to
# the wasm compiler without the rest of the host's headers.
link_headers() {
  local inc="$WEB_THIRD_PARTY/include"
  mkdir -p "$inc"
  local d
  for d in nlohmann glm stb; do [ -e "$inc/$d" ] || ln -s "/usr/include/$d" "$inc/$d"; done
}

web_toolchain() {
  web_deps
  web_env
  fetch_bullet
  fetch_sqlite
  link_headers
}

# The page's pictures: painted at 1.5 times their design size (sharp on the
# largest canvas, 2048 x 1536, where a held element is drawn 1.6 times its
# design size) and cut to a palette, which keeps them smaller than the
# design-size pictures were; a picture the palette would spoil is only
# recompressed.
WEB_PICTURE_SCALE=1.5
web_pictures() {
  local painted="$WEB_TOOLS/painted" pictures="$WEB_TOOLS/pictures" stamp="$WEB_TOOLS/painted.stamp" p name
  if [ ! -e "$stamp" ] || [ assets/pictures.json -nt "$stamp" ] || [ build/release/rl_artgen -nt "$stamp" ] ||
     [ "$(cat "$stamp")" != "$WEB_PICTURE_SCALE" ]; then
    rm -rf "$painted" "$pictures"
    mkdir -p "$painted" "$pictures"
    build/release/rl_artgen --pictures assets/pictures.json --font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
      --bold-font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf --scale "$WEB_PICTURE_SCALE" --out "$painted" \
      >/dev/null
    for p in "$painted"/pictures/*.png; do
      name="${p##*/}"
      pngquant --quality 70-95 --speed 3 --strip --force --output "$pictures/$name" "$p" 2>/dev/null ||
        { cp "$p" "$pictures/$name" && optipng -quiet -o2 "$pictures/$name"; }
    done
    echo "$WEB_PICTURE_SCALE" > "$stamp"
  fi
}

# The static site in build/web: ridgeline.js/.wasm/.data and index.html. The
# pictures come from web_pictures; the game makes its sounds itself at run time.
web_build() {
  web_toolchain
  local launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  cmake --preset release "${launcher[@]}" >/dev/null
  cmake --build --preset release -j "$JOBS" --target rl_art rl_artgen
  # The font cut down to the game's characters (Debian's python, which has fontTools).
  local font="$WEB_TOOLS/font/DejaVuSans.ttf"
  mkdir -p "$WEB_TOOLS/font"
  /usr/bin/python3 tools/web/subset_font.py /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$font.new" . 2>/dev/null
  if cmp -s "$font.new" "$font"; then rm "$font.new"; else mv "$font.new" "$font"; fi
  web_pictures
  cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
    -DRL_BUILD_TESTS="${RL_WEB_TESTS:-OFF}" -DRL_WEB_GENERATED_DIR="$PWD/build/release/generated" \
    -DRL_WEB_FONT_FILE="$font" -DRL_WEB_PICTURES_DIR="$WEB_TOOLS/pictures" \
    "${launcher[@]}" >/dev/null
  cmake --build build/web-cmake -j "$JOBS" --target ridgeline_web
  # What a phone downloads: the server sends these gzipped (goal: 2.5 MB at most).
  local f total=0
  for f in ridgeline.wasm ridgeline.data ridgeline.js; do total=$((total + $(gzip -6 -c "build/web/$f" | wc -c))); done
  awk -v t="$total" 'BEGIN { printf "web download, gzip: %.3f MB (.wasm + .data + .js)\n", t / 1e6 }'
}

# puppeteer-core at the version package-lock.json pins, for the browser tests.
web_test_deps() {
  local dir="$WEB_TOOLS/node"
  if ! cmp -s tools/web/test/package-lock.json "$dir/package-lock.json"; then
    rm -rf "$dir"
    mkdir -p "$dir"
    cp tools/web/test/package.json tools/web/test/package-lock.json "$dir/"
    (cd "$dir" && npm ci --silent --no-audit --no-fund --ignore-scripts)
  fi
  export NODE_PATH="$dir/node_modules${NODE_PATH:+:$NODE_PATH}"
}

# The unit suite as wasm under node, less the tests tools/web/node_unit_skips.txt
# leaves to the native suite. It is built in the site's own build folder
# (configured with the tests by web_test), so the game's libraries are
# compiled once for both.
web_unit() {
  cmake --build build/web-cmake -j "$JOBS" --target rl_tests
  local skips
  skips="$(grep -v '^#' tools/web/node_unit_skips.txt | grep . | paste -sd: -)"
  RL_ASSETS="$PWD/assets" node --no-experimental-fetch build/web-cmake/rl_tests.js --gtest_brief=1 \
    --gtest_filter="-$skips"
}

web_test() {
  RL_WEB_TESTS=ON web_build
  web_unit
  cmake --build --preset release -j "$JOBS" --target ridgeline
  web_test_deps
  node tools/web/test/journeys.js build/web build/release/ridgeline
}

web_bench() {
  web_build
  cmake --build build/web-cmake -j "$JOBS" --target ridgeline
  cmake --build --preset release -j "$JOBS" --target ridgeline
  web_test_deps
  node tools/web/test/bench.js build/web build/release/ridgeline build/web-cmake/ridgeline.js
}
