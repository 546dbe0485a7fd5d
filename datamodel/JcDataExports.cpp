// Exports of the foundation data-model library.
