#!/usr/bin/env bash
# Refreshes the icons of qml/IconLibrary/material-symbols from the npm registry's
# Material Symbols package (Apache-2.0), outlined style, weight 400.
#   tools/update_icons.sh            the icons listed in icons.txt of that folder
# Add a name to icons.txt (one per line, as the package names its files) and run again.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

package=@material-symbols/svg-400
version=0.48.2
target=qml/IconLibrary/material-symbols

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$package@$version" >/dev/null && tar xzf ./*.tgz)

cp "$work/package/LICENSE" "$target/LICENSE"
while read -r name; do
    [ -z "$name" ] && continue
    source="$work/package/outlined/$name.svg"
    [ -f "$source" ] || { echo "no icon named $name in $package $version" >&2; exit 1; }
    cp "$source" "$target/$name.svg"
done < "$target/icons.txt"
echo "icons of $package $version copied to $target"
