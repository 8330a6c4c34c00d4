// Lets go of the page's focused field, so that it does not take the keyboard focus back.
(function () {
    try {
        var el = document.activeElement;
        if (el && el !== document.body && el.blur) {
            el.blur();
        }
    } catch (e) {}
    return true;
})();
