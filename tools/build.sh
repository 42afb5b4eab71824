# Shared by ./play and ./check. Source it with $root set to the project's folder.

# Installs what packages.txt lists and this machine lacks. With nothing missing it needs neither network nor sudo.
install_packages() {
    local package missing=() as_root=()
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' 2>/dev/null | awk '$1 == "installed" { print $2 }') || true
    if [ -z "$installed" ]; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET]
build() {
    install_packages
    [ -f "$root/$2/build.ninja" ] || cmake -S "$root" --preset "$1" >&2
    cmake --build "$root/$2" --parallel "$(nproc)" --target "${3:-all}" >&2
}
