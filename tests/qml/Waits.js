// The limit of every wait for an outcome in the Qt Quick tests (a timer's tick, a row
// built, a load): far beyond what any of them takes on a busy machine, so that only a
// hang reaches it. The waits end as soon as the outcome is there.
.pragma library

var outcomeMs = 60000
