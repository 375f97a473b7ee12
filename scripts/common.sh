# Shared by ./run, ./check and ./bench, which source it from the top of the repository.

# The preset that they build; VOSK_PRESET=dev is quicker while editing.
preset=${VOSK_PRESET:-release}

install_packages() {
    local wanted missing installed sudo=()
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. The build needs the equivalents of: ${wanted[*]}" >&2
        return
    fi
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(echo "$installed"))
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local folder=build/$1
    [[ -f $folder/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
    shift
    ninja -C "$folder" -j "$(nproc)" "$@"
}
