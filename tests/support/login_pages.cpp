#include "login_pages.h"

#include <QByteArray>
#include <httplib.h>

namespace brindle::test {
namespace {

// Where the user name field stands; its id is always "user", the password's "password".
QByteArray loginFields(const std::string& layout)
{
    if (layout == "email-first") {
        return "<input id='user' type='email'><input id='password' type='password'><input id='other' type='text'>";
    }
    if (layout == "text-after") {
        return "<input id='password' type='password'><input id='user' type='text'>";
    }
    return "<input id='user' name='login' type='text'><input id='password' type='password'>";
}

// A sign-in form and what the page sees of it. signIn fills and submits it (staying on the page
// when asked); report gives "user|password|filled marker". A frame answers the same through
// messages to its parent, which collects what it hears in reports.
QByteArray loginPage(const std::string& layout, const QByteArray& extra)
{
    return "<!doctype html><html><head><title>Sign in</title></head><body>"
           "<form id='form' action='/done'>" +
           loginFields(layout) + "<button type='submit'>Sign in</button></form>" + extra +
           "<script>"
           "window.events = []; window.reports = []; window.stay = false;"
           "['input', 'change'].forEach(function (type) {"
           "  document.addEventListener(type, function (e) { events.push(type + ':' + e.target.id); });"
           "});"
           "document.getElementById('form').addEventListener('submit', function (e) {"
           "  if (window.stay) e.preventDefault();"
           "});"
           "function signIn(user, password, stay) {"
           "  window.stay = stay;"
           "  document.getElementById('user').value = user;"
           "  document.getElementById('password').value = password;"
           "  document.getElementById('form').requestSubmit();"
           "}"
           // A page without a view has no focus to give, so the field also hears the focusin
           // that the engine sends when the user focuses it.
           "function focusPassword() {"
           "  var p = document.getElementById('password');"
           "  p.focus();"
           "  p.dispatchEvent(new FocusEvent('focusin', {bubbles: true}));"
           "}"
           "function report() {"
           "  var p = document.getElementById('password');"
           "  return document.getElementById('user').value + '|' + p.value + '|' + (p.dataset.brindleBrowserFilled || "
           "'');"
           "}"
           "window.addEventListener('message', function (e) {"
           "  if (e.data === 'focus') focusPassword();"
           "  else if (e.data === 'sign-in') signIn('mallory', 'framed', true);"
           "  else if (e.data === 'report') parent.postMessage(report(), '*');"
           "  else reports.push(e.data);"
           "});"
           "</script></body></html>";
}

} // namespace

void serveLogins(httplib::Server& routes)
{
    routes.Get(R"(/login/([a-z-]+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(loginPage(request.matches[1], {}).toStdString(), "text/html");
    });
    // A sign-in form with a frame of the same server under another name: another origin.
    routes.Get("/frame", [](const httplib::Request& request, httplib::Response& response) {
        const std::string host = request.get_header_value("Host");
        const std::string port = host.substr(host.rfind(':') + 1);
        const QByteArray frame = QByteArray("<iframe id='inner' onload='window.frameLoaded = true' "
                                            "src='https://localhost:") +
                                 port.c_str() + "/login/plain'></iframe>";
        response.set_content(loginPage("plain", frame).toStdString(), "text/html");
    });
    routes.Get("/done", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<!doctype html><title>Welcome</title>", "text/html");
    });
}

} // namespace brindle::test
