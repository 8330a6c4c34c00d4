// Captures sign-in forms for the password vault and fills them from it, in the top document of a
// secure page only. The host runs this file as a call with its page key: the key stays in this
// closure of the isolated world, so neither the page's own scripts nor a frame's can speak for it.
// Errors are not caught: a failing call stops that listener and leaves the form as it was, and
// the capture never holds up or prevents the page's own submission.
(function (key) {
    if (window.top !== window || location.protocol !== 'https:') {
        return;
    }
    if (window.__brindleBrowserCredentialBridge) {
        return;
    }
    window.__brindleBrowserCredentialBridge = true;

    var USERNAME_SELECTORS = [
        'input[autocomplete="username"]',
        'input[type="email"]',
        'input[name*="user" i]',
        'input[name*="email" i]',
        'input[type="text"]'
    ];
    // The page may redefine an input's value property; the prototype's own setter of this world
    // reaches the element whatever it did.
    var valueSetter = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;

    function comesBefore(field, other) {
        return !!(field.compareDocumentPosition(other) & Node.DOCUMENT_POSITION_FOLLOWING);
    }

    function usernameField(form, password) {
        var scope = form || document;
        for (var i = 0; i < USERNAME_SELECTORS.length; i++) {
            var fields = Array.prototype.slice.call(scope.querySelectorAll(USERNAME_SELECTORS[i]));
            if (!fields.length) {
                continue;
            }
            var before = fields.filter(function (field) { return comesBefore(field, password); });
            return before.length ? before[before.length - 1] : fields[0];
        }
        return null;
    }

    function setValue(field, value) {
        if (!field) {
            return;
        }
        valueSetter.call(field, value);
        field.dispatchEvent(new Event('input', {bubbles: true}));
        field.dispatchEvent(new Event('change', {bubbles: true}));
    }

    document.addEventListener('submit', function (event) {
        var form = event.target;
        var password = form.querySelector('input[type="password"]');
        if (!password || !password.value) {
            return;
        }
        var username = usernameField(form, password);
        if (!username || !username.value) {
            return;
        }
        // Not awaited: the page is navigating away.
        window.brindleHost.callHandler('brindleBrowserCredentialCapture', {
            key: key, origin: location.origin, username: username.value, password: password.value
        });
    }, true);

    // One question per field at a time: a field can hear two focus events before the answer.
    var asking = new WeakSet();

    document.addEventListener('focusin', function (event) {
        var password = event.target;
        if (!(password instanceof HTMLInputElement) || password.type !== 'password' ||
            password.dataset.brindleBrowserFilled === '1' || asking.has(password)) {
            return;
        }
        asking.add(password);
        window.brindleHost.callHandler('brindleBrowserCredentialQuery', {key: key, origin: location.origin})
            .then(function (answer) {
                asking.delete(password);
                if (!answer || !answer.password) {
                    return;
                }
                setValue(usernameField(password.form, password), answer.username || '');
                setValue(password, answer.password);
                password.dataset.brindleBrowserFilled = '1';
            });
    }, true);
})
