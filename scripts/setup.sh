# Shared by ./play and ./test, which source it from the project's root.

listed_packages() { grep -vE '^(#|$)' packages.txt; }

install_missing_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. The build needs the equivalents of these Debian packages:" $(listed_packages)
        return
    fi
    local package missing=() sudo=()
    for package in $(listed_packages); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
