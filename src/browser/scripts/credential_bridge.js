// Captures sign-in forms for the password vault and fills them from it, in the top document of a
// secure page only. The host runs this file as a call with its page key: the key stays in this
// closure of the isolated world, so neither the page's own scripts nor a frame's can speak for it.
// A filled password is the page's to read, so a fill answers only the user's own click, tap or
// key press on a password field the user can see; until then the password stays with the host.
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

    // Below this effective opacity a field counts as invisible, however the page composed it.
    var MIN_OPACITY = 0.1;
    // A box smaller than this either way is no field a person would see or aim at.
    var MIN_SIZE = 4;
    // The key that asks a field for its suggestions. Typing a character must not replace what the
    // user types with a saved password, and Tab or Escape only pass through the field.
    var ASK_KEY = 'ArrowDown';

    // Whether the event is the user's own: made by the engine from real input, which also gives
    // the page the user's activation. Focus is no such sign: the engine reports a field that the
    // page's script focused as trusted too, and the page can dispatch any event of its own.
    function fromUser(event) {
        if (!event.isTrusted) {
            return false;
        }
        var activation = navigator.userActivation;
        return !activation || activation.isActive;
    }

    function intersect(a, b) {
        var left = Math.max(a.left, b.left);
        var top = Math.max(a.top, b.top);
        return {left: left, top: top, right: Math.min(a.right, b.right), bottom: Math.min(a.bottom, b.bottom)};
    }

    function clipsContent(style) {
        return style.overflowX !== 'visible' || style.overflowY !== 'visible';
    }

    // Whether an element of this style holds the box of a descendant positioned `position`: only
    // such an element's overflow clips that descendant.
    function containsPositioned(style, position) {
        var transformed = style.transform !== 'none' || style.filter !== 'none';
        if (position === 'fixed') {
            return transformed;
        }
        return position !== 'absolute' || style.position !== 'static' || transformed;
    }

    // Whether a person can see the field: rendered, not hidden, not (nearly) transparent, and with
    // a box of some size left inside the document once every ancestor that clips it has cut it.
    // A layout this cannot follow counts as hidden: the user can still type the login.
    function isShown(field) {
        if (!field.isConnected || !field.getClientRects().length) {
            return false;
        }
        var style = getComputedStyle(field);
        if (style.visibility !== 'visible') {
            return false;
        }
        var root = document.documentElement;
        var box = intersect(field.getBoundingClientRect(), {
            left: -window.scrollX, top: -window.scrollY,
            right: root.scrollWidth - window.scrollX, bottom: root.scrollHeight - window.scrollY
        });
        // The body's overflow is the viewport's when the root leaves its own visible.
        var bodyClipsItself = clipsContent(getComputedStyle(root));
        var opacity = 1;
        var position = style.position;
        for (var node = field; node; node = node.parentElement) {
            var nodeStyle = node === field ? style : getComputedStyle(node);
            opacity *= parseFloat(nodeStyle.opacity);
            if (nodeStyle.clipPath !== 'none' || nodeStyle.clip !== 'auto') {
                return false;
            }
            if (node === field || node === root || !containsPositioned(nodeStyle, position)) {
                continue;
            }
            if (clipsContent(nodeStyle) && (node !== document.body || bodyClipsItself)) {
                box = intersect(box, node.getBoundingClientRect());
            }
            position = nodeStyle.position;
        }
        return opacity >= MIN_OPACITY && box.right - box.left >= MIN_SIZE && box.bottom - box.top >= MIN_SIZE;
    }

    // One question per field at a time: the user can click twice before the answer.
    var asking = new WeakSet();

    function fillOnUserAction(event) {
        var password = event.target;
        if (!(password instanceof HTMLInputElement) || password.type !== 'password' ||
            password.dataset.brindleBrowserFilled === '1' || asking.has(password) ||
            (event.type === 'keydown' && event.key !== ASK_KEY) || !fromUser(event) || !isShown(password)) {
            return;
        }
        asking.add(password);
        window.brindleHost.callHandler('brindleBrowserCredentialQuery', {key: key, origin: location.origin})
            .then(function (answer) {
                asking.delete(password);
                // The page had the time of the question, and of the user's choice, to hide or
                // move the field: the login stays in this world unless it is still in sight.
                if (!answer || !answer.password || !isShown(password)) {
                    return;
                }
                var username = usernameField(password.form, password);
                if (username && isShown(username)) {
                    setValue(username, answer.username || '');
                }
                setValue(password, answer.password);
                password.dataset.brindleBrowserFilled = '1';
            });
    }

    // A tap arrives as a click too.
    document.addEventListener('click', fillOnUserAction, true);
    document.addEventListener('keydown', fillOnUserAction, true);
})
