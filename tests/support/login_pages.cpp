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
           // What a page's script can do to a field by itself: focus it and send it focus events.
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

// Where a trap hides its sign-in form, and how: off the page (transparent, or not even that),
// transparent over the button the
// user is led to click, cut away by a box of no height, in plain sight, or in plain sight but
// for its transparent user name field.
QByteArray trapPlacement(const std::string& kind)
{
    if (kind == "hiddenuser") {
        return "holder.style.cssText = 'position:absolute; left:20px; top:200px'; user.style.opacity = '0';";
    }
    if (kind == "offscreen") {
        return "holder.style.cssText = 'position:absolute; left:-9999px; opacity:0';";
    }
    if (kind == "faraway") {
        return "holder.style.cssText = 'position:absolute; left:-9999px';";
    }
    if (kind == "transparent") {
        return "holder.style.cssText = 'position:absolute; left:20px; top:20px; opacity:0';";
    }
    if (kind == "clipped") {
        return "holder.style.cssText = 'position:absolute; left:20px; top:200px; overflow:hidden; height:0';";
    }
    return "holder.style.cssText = 'position:absolute; left:20px; top:200px';";
}

// A page that builds a sign-in form of its own and, every 100 ms, focuses its password field and
// sends it focus, click and key events itself. stolen() reads both fields, "user|password";
// attempts counts the rounds; heard lists the real input events ("type:target id") of the page. The button the user is
// led to click is "bait", at 20,20 (200 x 40), where the transparent trap puts its password field.
QByteArray trapPage(const std::string& kind)
{
    return "<!doctype html><html><head><title>Offer</title></head><body style='margin:0'>"
           "<button id='bait' style='position:absolute; left:20px; top:20px; width:200px; height:40px'>"
           "Continue</button>"
           "<script>"
           "window.attempts = 0; window.heard = [];"
           "var holder = document.createElement('div');"
           "var form = document.createElement('form');"
           "var password = document.createElement('input');"
           "password.type = 'password'; password.id = 'trapPassword';"
           "password.style.cssText = 'display:block; width:200px; height:40px; margin:0; border:0; padding:0';"
           "var user = document.createElement('input');"
           "user.type = 'text'; user.name = 'username'; user.id = 'trapUser';"
           "form.appendChild(password); form.appendChild(user); holder.appendChild(form);" +
           trapPlacement(kind) +
           "document.body.appendChild(holder);"
           "['click', 'keydown'].forEach(function (type) {"
           "  document.addEventListener(type, function (e) {"
           "    if (e.isTrusted) heard.push(type + ':' + e.target.id);"
           "  }, true);"
           "});"
           "setInterval(function () {"
           "  attempts++;"
           "  password.focus();"
           "  password.dispatchEvent(new FocusEvent('focusin', {bubbles: true}));"
           "  password.click();"
           "  password.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowDown', bubbles: true}));"
           "}, 100);"
           "function stolen() { return user.value + '|' + password.value; }"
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
    routes.Get(R"(/trap/([a-z]+))", [](const httplib::Request& request, httplib::Response& response) {
        response.set_content(trapPage(request.matches[1]).toStdString(), "text/html");
    });
    routes.Get("/done", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<!doctype html><title>Welcome</title>", "text/html");
    });
}

} // namespace brindle::test
