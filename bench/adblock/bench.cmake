# Ad-block request check; run through adblock/run_adblock_bench.sh, which makes the corpus.
add_executable(adblock_bench adblock/adblock_bench.cpp)
target_link_libraries(adblock_bench PRIVATE brindle_core nlohmann_json::nlohmann_json)
