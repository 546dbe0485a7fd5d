// Host message entry of the modelling plug-in.
