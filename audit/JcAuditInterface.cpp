// Exported audit interface.
