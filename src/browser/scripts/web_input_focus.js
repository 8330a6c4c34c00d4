// Tells the host when the user is typing into a field of the page (for the in-app keyboard).
(function () {
    try {
        if (window.__brindleBrowserWebInputFocus) {
            return;
        }
        window.__brindleBrowserWebInputFocus = true;
        window.__brImeEl = null;

        var NOT_TEXT = ['button', 'submit', 'reset', 'checkbox', 'radio', 'file', 'hidden', 'image', 'range', 'color'];

        function isEditable(el) {
            if (!el || el.nodeType !== 1 || el.disabled || el.readOnly) {
                return false;
            }
            var tag = el.tagName.toLowerCase();
            if (tag === 'textarea') {
                return true;
            }
            if (tag === 'input') {
                var type = (el.getAttribute('type') || 'text').toLowerCase();
                return NOT_TEXT.indexOf(type) < 0;
            }
            return !!el.isContentEditable;
        }

        function closestEditable(el) {
            for (var node = el; node && node.nodeType === 1; node = node.parentElement) {
                if (isEditable(node)) {
                    return node;
                }
            }
            return null;
        }

        function describe(el) {
            if (!el) {
                return '';
            }
            return el.getAttribute('inputmode') || el.getAttribute('type') || el.tagName.toLowerCase();
        }

        // The page lost the keyboard (another tab or window took it): the focus that comes back
        // with it is no move of the user's, and must not scroll the page to the field.
        var returning = false;
        window.addEventListener('blur', function () {
            returning = true;
        });

        function notify(active, el) {
            if (active && el && !returning) {
                try {
                    el.scrollIntoView({block: 'center', inline: 'nearest', behavior: 'smooth'});
                } catch (e) {}
            }
            try {
                if (window.top.brindleHost) {
                    window.top.brindleHost.callHandler('brindleBrowserWebInputFocus',
                        {active: !!active, inputType: active ? describe(el) : ''});
                }
            } catch (e) {}
        }

        document.addEventListener('focusin', function (event) {
            if (isEditable(event.target)) {
                window.__brImeEl = event.target;
                notify(true, event.target);
            }
            returning = false;
        }, true);
        document.addEventListener('focusout', function () {
            setTimeout(function () {
                var el = document.activeElement;
                if (isEditable(el)) {
                    window.__brImeEl = el;
                    notify(true, el);
                }
            }, 160);
        }, true);
        document.addEventListener('pointerdown', function (event) {
            if (closestEditable(event.target)) {
                return;
            }
            setTimeout(function () {
                if (!isEditable(document.activeElement)) {
                    window.__brImeEl = null;
                    notify(false, null);
                }
            }, 80);
        }, true);
        document.addEventListener('click', function (event) {
            if (isEditable(event.target)) {
                window.__brImeEl = event.target;
                notify(true, event.target);
            }
        }, true);

        if (isEditable(document.activeElement)) {
            window.__brImeEl = document.activeElement;
            notify(true, document.activeElement);
        }
    } catch (e) {}
})();
