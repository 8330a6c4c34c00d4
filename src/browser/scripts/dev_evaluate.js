// Runs an expression from the developer panel in the page's global scope. The host appends the
// call with the expression as a JSON string literal, so no text can break out of it. Answers
// the JSON text of {value} or, when the expression throws, of {error}; a value JSON cannot hold
// (undefined, a function) leaves the object empty.
(function (expression) {
    try {
        return JSON.stringify({value: (0, eval)(expression)}, null, 2);
    } catch (error) {
        var text = 'Error';
        try {
            text = String(error);
        } catch (e) {}
        return JSON.stringify({error: text}, null, 2);
    }
})
