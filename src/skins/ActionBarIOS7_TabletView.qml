import QtQuick
import Nestaria.Skins

ActionBarIOS7View {
    skin: ActionBarIOS7_Tablet {}
}
