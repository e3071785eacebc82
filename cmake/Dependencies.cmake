# Every outside library the program links, found once and exposed as targets.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg SvgWidgets PrintSupport Pdf PdfWidgets Network Concurrent
    OpenGL OpenGLWidgets DBus LinguistTools)
find_package(PkgConfig REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(TIFF REQUIRED)
find_package(GIF REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp libwebpdemux libwebpmux)
pkg_check_modules(AVIF REQUIRED IMPORTED_TARGET libavif)
pkg_check_modules(HEIF REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(JXL REQUIRED IMPORTED_TARGET libjxl libjxl_threads)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
# Lossless JPEG transforms (turns, mirrors and crops in the DCT domain).
pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
pkg_check_modules(LCMS2 REQUIRED IMPORTED_TARGET lcms2)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(VIPS REQUIRED IMPORTED_TARGET vips)

# Headers only: these libraries are opened at run time by soname.
find_path(FREEIMAGE_INCLUDE_DIR FreeImage.h REQUIRED)
find_path(LIBRAW_INCLUDE_DIR libraw/libraw.h REQUIRED)
find_path(MPV_INCLUDE_DIR mpv/client.h REQUIRED)
