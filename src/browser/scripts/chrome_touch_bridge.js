// Reports whether a finger is on the page, so the chrome never slides back under it.
(function () {
    try {
        if (window.__veskChromeTouchBridge) {
            return;
        }
        window.__veskChromeTouchBridge = true;
        function send(value) {
            try {
                if (window.brindleHost) {
                    window.brindleHost.callHandler('brindleBrowserChromeTouch', value);
                }
            } catch (e) {}
        }
        var options = {passive: true, capture: true};
        document.addEventListener('touchstart', function () { send(1); }, options);
        document.addEventListener('touchend', function () { send(0); }, options);
        document.addEventListener('touchcancel', function () { send(0); }, options);
    } catch (e) {}
})();
