import QtQuick
import Brindle

// The line between two rows of a settings card: indented past the row's icon, in the theme's
// divider colour, softened.
PhoneRowHairline {
    color: Theme.outline
    opacity: 0.55
}
