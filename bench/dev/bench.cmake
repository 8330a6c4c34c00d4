# Developer tools: pretty-printer and highlighter speed, and the pretty-printer's peak memory in a
# process of its own. pretty_print_bench.py runs both and compares with tidy-html5 and js-beautify.
find_package(benchmark REQUIRED)
add_executable(html_pretty_print_bench dev/html_pretty_print_bench.cpp)
target_link_libraries(html_pretty_print_bench PRIVATE brindle_core benchmark::benchmark)
add_executable(html_pretty_print_peak_memory dev/html_pretty_print_peak_memory.cpp)
target_link_libraries(html_pretty_print_peak_memory PRIVATE brindle_core)
