set(bench_ui_DEPS skinshelf_ui)
