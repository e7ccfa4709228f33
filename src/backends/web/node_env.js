// Programs run under node see the process's environment (RL_ASSETS and the like).
Module.preRun = Module.preRun || [];
Module.preRun.push(function() { Object.assign(ENV, process.env); });
