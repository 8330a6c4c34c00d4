import QtQuick
import Brindle

// The kit's soft mesh backdrop; never takes input.
PellMeshSurface {
    dark: Providers.themeProvider.isDark
    enabled: false
}
