// Changes the page field the user is typing into, for the in-app keyboard. The host appends the
// call: (operation, text). The target is the field the input focus bridge last reported, else
// the active element. Gives true/false for "insert" and "backspace", a word for "enter".
(function (operation, text) {
    function target() {
        return window.__brImeEl || document.activeElement || null;
    }

    function isTextControl(el) {
        var tag = el.tagName ? el.tagName.toLowerCase() : '';
        return tag === 'input' || tag === 'textarea';
    }

    function focus(el) {
        try {
            el.focus({preventScroll: true});
        } catch (e) {}
    }

    // Some input types (email, number) expose no selection: reading it throws or gives null.
    function selection(el) {
        var start = 0;
        var end = 0;
        try {
            start = el.selectionStart | 0;
            end = el.selectionEnd | 0;
        } catch (e) {
            start = 0;
            end = 0;
        }
        return {start: start, end: end};
    }

    function setCaret(el, position) {
        try {
            el.setSelectionRange(position, position);
        } catch (e) {}
    }

    function announce(el, inputType, data) {
        var event;
        try {
            event = new InputEvent('input', {bubbles: true, inputType: inputType, data: data});
        } catch (e) {
            event = new Event('input', {bubbles: true});
        }
        el.dispatchEvent(event);
    }

    function replaceSelection(el, inserted, inputType) {
        var range = selection(el);
        var value = el.value == null ? '' : String(el.value);
        el.value = value.slice(0, range.start) + inserted + value.slice(range.end);
        setCaret(el, range.start + inserted.length);
        announce(el, inputType, inserted);
        return true;
    }

    function insert(el) {
        if (el.isContentEditable) {
            return document.execCommand('insertText', false, text);
        }
        if (!isTextControl(el)) {
            return false;
        }
        return replaceSelection(el, text, 'insertText');
    }

    function backspace(el) {
        if (el.isContentEditable) {
            return document.execCommand('delete', false);
        }
        if (!isTextControl(el)) {
            return false;
        }
        var range = selection(el);
        var value = el.value == null ? '' : String(el.value);
        var caret;
        if (range.end > range.start) {
            el.value = value.slice(0, range.start) + value.slice(range.end);
            caret = range.start;
        } else if (range.start > 0) {
            el.value = value.slice(0, range.start - 1) + value.slice(range.start);
            caret = range.start - 1;
        } else {
            return false;
        }
        setCaret(el, caret);
        announce(el, 'deleteContentBackward', null);
        return true;
    }

    function enter(el) {
        if (el.isContentEditable) {
            document.execCommand('insertText', false, '\n');
            return 'newline';
        }
        var tag = el.tagName ? el.tagName.toLowerCase() : '';
        if (tag === 'textarea') {
            replaceSelection(el, '\n', 'insertLineBreak');
            return 'newline';
        }
        if (tag === 'input' && el.form) {
            if (typeof el.form.requestSubmit === 'function') {
                el.form.requestSubmit();
            } else {
                el.form.submit();
            }
            return 'submit';
        }
        el.blur();
        window.__brImeEl = null;
        return 'blur';
    }

    function reveal(el) {
        try {
            el.scrollIntoView({block: 'center', inline: 'nearest', behavior: 'smooth'});
        } catch (e) {
            el.scrollIntoView();
        }
    }

    var el = target();
    if (operation === 'blur') {
        window.__brImeEl = null;
        if (el && el.blur) {
            el.blur();
        }
        return true;
    }
    if (!el) {
        return operation === 'enter' ? 'none' : false;
    }
    if (operation === 'reveal') {
        reveal(el);
        return true;
    }
    focus(el);
    switch (operation) {
    case 'insert':
        return insert(el);
    case 'backspace':
        return backspace(el);
    case 'enter':
        return enter(el);
    default:
        return false;
    }
})
