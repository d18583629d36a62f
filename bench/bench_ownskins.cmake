# Runs the real program (build/bin/skinshelf, built by `make build`) in fresh processes.
set(bench_ownskins_DEPS skinshelf_records skinshelf_assets skinshelf_settings)
