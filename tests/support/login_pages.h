#pragma once

namespace httplib {
class Server;
}

namespace brindle::test {

// Sign-in forms for the credential tests, each a page whose script can sign in and tell what the
// form holds: /login/<layout> (plain, email-first, text-after), /frame (the plain form with a
// frame of the same server under the name "localhost", another origin) and /done, where the
// forms go. In the page: signIn(user, password, stay), focusPassword() (the page's own focus and
// focus event), report() gives "user|password|filled marker". /trap/<kind> (offscreen, faraway,
// transparent, clipped, visible, hiddenuser) is a page that tries to read a login into a form
// of its own.
void serveLogins(httplib::Server& routes);

} // namespace brindle::test
