# Decoding of the media extraction script's answer (paths relative to fuzz/).
brindle_add_fuzzer(fuzz_media_json fuzz_media_json.cpp brindle_core)
