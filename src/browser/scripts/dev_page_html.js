// The document's markup for the developer panel's source listing.
(function () {
    return document.documentElement ? document.documentElement.outerHTML : '';
})();
