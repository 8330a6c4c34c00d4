#pragma once

#include <httplib.h>

#include <string>

namespace brindle::test {

// Serves `html` at `path` as an HTML page in UTF-8.
inline void htmlRoute(httplib::Server& routes, const char* path, const std::string& html)
{
    routes.Get(path, [html](const httplib::Request&, httplib::Response& response) {
        response.set_content(html, "text/html; charset=utf-8");
    });
}

} // namespace brindle::test
