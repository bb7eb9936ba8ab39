# Shared by run.sh and test.sh: the packages that building the program needs, and its
# Debian package (cpack's dpkg-shlibdeps from dpkg-dev, which looks at files with file). Qt's
# translation tools (lupdate, lrelease and their CMake functions) build the catalogues of
# translations/ into the program.
BUILD_PACKAGES=(
    build-essential cmake
    qt6-base-dev qt6-translations-l10n libgl-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    fonts-liberation fonts-dejavu-core
    dpkg-dev file
)
ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
