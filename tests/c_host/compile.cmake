# Compiles the plain C host against an installed tree: the include flags come from the
# expedicao.pc installed in the staging folder, and the host
# loads the installed module.
#   cmake -DCOMPILER=cc -DFLAGS="..." -DSTAGE=DIR -DLIBDIR=lib/... -DSOURCE=host.c -DOUTPUT=FILE -P compile.cmake
set(ENV{PKG_CONFIG_PATH} ${STAGE}/${LIBDIR}/pkgconfig)
execute_process(
  COMMAND pkg-config --cflags --libs expedicao sqlite3 libpq
  OUTPUT_VARIABLE pkg_flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
separate_arguments(pkg_flags UNIX_COMMAND "${pkg_flags}")
separate_arguments(extra_flags UNIX_COMMAND "${FLAGS}")
set(module_path "-DNORDA_MODULE_PATH=\"${STAGE}/${LIBDIR}/libexpedicao.so\"")
execute_process(
  COMMAND ${COMPILER} -std=c11 -Wall -Wextra -Werror ${extra_flags} ${SOURCE} ${pkg_flags}
          "${module_path}" -o ${OUTPUT}
  COMMAND_ERROR_IS_FATAL ANY)
