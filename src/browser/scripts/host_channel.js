// The page-to-host call function of Brindle's own scripts: window.brindleHost.callHandler(name,
// ...args) sends the arguments to the host handler of that name and gives a promise of its
// answer. It lives in the browser's isolated script world, so the page's own scripts never see it.
(function () {
    if (window.brindleHost) {
        return;
    }
    // The body of qwebchannel.js is put in this function when the script is injected. The engine
    // compiles a function's body only when it is first called, and most pages never call the host.
    function channelLibrary() {
        /* qwebchannel.js */
        return QWebChannel;
    }
    var pending = [];
    var host = null;
    var opened = false;
    // Opened by the first call, not at document start: opening asks the host for its objects and
    // builds them while the page is still loading.
    function open() {
        opened = true;
        try {
            var Channel = channelLibrary();
            new Channel(qt.webChannelTransport, function (channel) {
                host = channel.objects.brindleHost;
                pending.splice(0).forEach(function (send) { send(); });
            });
        } catch (e) {
            // No channel in this frame: calls stay pending and the page is unaffected.
        }
    }
    window.brindleHost = {
        callHandler: function (name) {
            var args = Array.prototype.slice.call(arguments, 1);
            return new Promise(function (resolve) {
                var send = function () { host.callHandler(name, args, resolve); };
                if (host) {
                    send();
                    return;
                }
                pending.push(send);
                if (!opened) {
                    open();
                }
            });
        }
    };
})();
