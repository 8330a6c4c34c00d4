import QtQuick
import Brindle

// What a page asks of the user, drawn by the browser over that page and never inside it (no
// script of the page can see or press it): its script dialogs and sign-in requests (the page is
// shaded and held from the pointer meanwhile; the chrome stays usable), the certificate
// interstitial, the file dialog, the full-screen hint and the page's menu.
//   host: the page host.   phone: the phone layout (the menu is a sheet there).
Item {
    id: requests

    property PageHost host
    property bool phone: false

    readonly property var theme: Providers.themeProvider
    readonly property bool asking: host !== null
                                   && (host.dialogs.kind !== PageDialogs.None || host.signIn.asking)

    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: requests.asking ? 1 : 0
        color: requests.theme.isDark ? Qt.rgba(0.04, 0.03, 0.07, 0.55) : Qt.rgba(0.16, 0.12, 0.28, 0.22)
        Behavior on opacity { NumberAnimation { duration: 140 } }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            Accessible.ignored: true
        }
    }

    Loader {
        anchors.fill: parent
        active: requests.host !== null && requests.host.certificates.asking
        sourceComponent: CertificateInterstitial {
            certificates: requests.host.certificates
        }
    }

    // Built for each question, so that a page that never asks does not load the controls.
    Loader {
        active: requests.host !== null && requests.host.dialogs.kind !== PageDialogs.None
        sourceComponent: ScriptDialog {
            area: requests
            dialogs: requests.host.dialogs
        }
    }

    Loader {
        active: requests.host !== null && requests.host.signIn.asking
        sourceComponent: SignInDialog {
            area: requests
            signIn: requests.host.signIn
        }
    }

    PageFileChooser {
        files: requests.host ? requests.host.files : null
    }

    // Built while it is open: most pages are never right-clicked.
    Loader {
        active: requests.host !== null && requests.host.menu.open
        sourceComponent: PageContextMenu {
            area: requests
            menu: requests.host.menu
            phone: requests.phone
        }
    }

    FullScreenHint {
        anchors.fill: parent
        shown: requests.host !== null && requests.host.fullScreen.active
    }
}
