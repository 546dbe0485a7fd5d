// Mesher entry.
