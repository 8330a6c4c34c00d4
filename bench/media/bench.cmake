# Media capture benchmarks: picking the best picture from a linked page's HTML.
find_package(benchmark REQUIRED)
add_executable(bench_media media/bench_pick_best_image.cpp)
target_link_libraries(bench_media PRIVATE brindle_core benchmark::benchmark)
