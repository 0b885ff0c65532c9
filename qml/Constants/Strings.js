// Fixed interface texts, read as strings.<name>; they are not translated.
.pragma library

var stepLabel = "There are 3 steps to setting up a titration:"
var setupElectrode = "Setup Electrode"
var setupTitrant = "Setup Titrant"
var setupTitration = "Setup Titration"
var startSetup = "Start Setup"
