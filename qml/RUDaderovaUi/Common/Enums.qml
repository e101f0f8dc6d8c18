import QtQml

// Enumerations of the screens.
QtObject {
    // The play modes of the engine configuration.
    enum PlayMode { Pro = 1, Quick = 2, Split = 4 }
    // The two keypads of the play screen.
    enum Keypad { Grid, Racetrack }
}
