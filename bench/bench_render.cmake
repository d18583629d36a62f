set(bench_render_DEPS skinshelf_scenes skinshelf_render_gl PkgConfig::EPOXY)
